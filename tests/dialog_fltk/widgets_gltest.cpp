// The dialog framework's controls, driven through their widgets and through
// toolkit events delivered to them.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <utility>
#include <vector>

#include "dialog_fltk/widget_check_list.h"
#include "dialog_fltk/widget_tabs.h"
#include "dialog_fltk/widget_track_bar.h"
#include "dialog_fltk/widgets_basic.h"

namespace {

using namespace dlg;

// Records every (id, code) notification in order and returns answer; for TCN_SELCHANGING, a
// non-zero answer makes the tabs refuse the change.
struct Recorder : NotifySink {
    std::vector<std::pair<int, int>> got;
    LRESULT answer = 0;
    LRESULT notify(int id, int code) override {
        got.emplace_back(id, code);
        return answer;
    }
};

// Delivers a toolkit event at a window position straight to a widget.
int sendEvent(Fl_Widget& w, int event, int x, int y, int key = 0) {
    // Writes the toolkit's static event state directly, with no real input. Without a key it makes
    // the event a left-button press.
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_keysym = key ? key : FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = key ? 0 : FL_BUTTON1;
    return w.handle(event);
}

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        // Fl::w() is the screen width, which is zero without a display, so these tests need a real
        // one.
        ASSERT_GT(Fl::w(), 0) << "needs a display";
        // Widgets built after this become children of the window until each test calls
        // window->end().
        window = new Fl_Window(400, 300);
    }
    // Deleting the window also deletes the widgets it holds.
    void TearDown() override { delete window; }
    Fl_Window* window;
    Recorder rec;
};

TEST_F(Widgets, CheckListSelectsAndTogglesWithNotifications) {
    // Notifications from this list reach rec with id 1009.
    auto* list = new CheckListWidget(10, 10, 200, 100, NotifyTarget{&rec, 1009});
    window->end();
    EXPECT_EQ(list->addItem("alpine"), 0);
    EXPECT_EQ(list->addItem("birches"), 1);
    list->setChecked(1, true);
    EXPECT_EQ(list->selected(), -1);
    // Only entries 0 and 1 exist, so selecting entry 2 fails and the selection stays at -1.
    EXPECT_FALSE(list->setSelected(2));
    EXPECT_TRUE(rec.got.empty()) << "changes by the program send nothing";

    list->userSelect(1);
    list->userSelect(1);  // no change, no notification
    list->userToggle(1);
    EXPECT_EQ(list->selected(), 1);
    EXPECT_FALSE(list->checked(1));
    EXPECT_EQ(rec.got, (std::vector<std::pair<int, int>>{{1009, LBN_SELCHANGE}, {1009, CLBN_CHKCHANGE}}));

    rec.got.clear();
    // rowH matches the widget's row height, text size plus 5, and firstRow is the list's top plus
    // its frame, so y lands in the middle of entry 0.
    const int rowH = list->textsize() + 5, firstRow = 10 + Fl::box_dy(list->box());
    // A click on the text of entry 0 selects it; a click on its box also checks it.
    sendEvent(*list, FL_PUSH, 150, firstRow + rowH / 2);
    EXPECT_EQ(list->selected(), 0);
    EXPECT_FALSE(list->checked(0));
    // x is 4 pixels inside the left frame, where the entry's check box sits, so the click checks
    // it as well.
    sendEvent(*list, FL_PUSH, 10 + Fl::box_dx(list->box()) + 4, firstRow + rowH / 2);
    EXPECT_TRUE(list->checked(0));
    // Keys: Down moves the selection, space flips the selected entry.
    sendEvent(*list, FL_KEYBOARD, 0, 0, FL_Down);
    sendEvent(*list, FL_KEYBOARD, 0, 0, ' ');
    EXPECT_EQ(list->selected(), 1);
    EXPECT_TRUE(list->checked(1));
    // The mouse and the keys notify exactly as userSelect and userToggle do.
    EXPECT_EQ(rec.got, (std::vector<std::pair<int, int>>{{1009, LBN_SELCHANGE},
                                                         {1009, CLBN_CHKCHANGE},
                                                         {1009, LBN_SELCHANGE},
                                                         {1009, CLBN_CHKCHANGE}}));
    list->clearItems();
    EXPECT_EQ(list->count(), 0);
    // Clearing the items also clears the selection.
    EXPECT_EQ(list->selected(), -1);
}

TEST_F(Widgets, TrackBarReportsReleaseAndKeyChanges) {
    auto* bar = new TrackBarWidget(10, 10, 200, 20, true, NotifyTarget{&rec, 1057});
    window->end();
    EXPECT_EQ(bar->minimum(), 0);  // the default range
    EXPECT_EQ(bar->maximum(), 100);
    bar->setRange(1, 9);
    // setPosition clamps to the range, so 12 gives 9 and -3 gives 1.
    bar->setPosition(12);
    EXPECT_EQ(bar->position(), 9);
    bar->setPosition(-3);
    EXPECT_EQ(bar->position(), 1);
    EXPECT_TRUE(rec.got.empty());

    sendEvent(*bar, FL_KEYBOARD, 0, 0, FL_Right);
    EXPECT_EQ(bar->position(), 2);
    sendEvent(*bar, FL_KEYBOARD, 0, 0, FL_End);
    EXPECT_EQ(bar->position(), 9);
    sendEvent(*bar, FL_KEYBOARD, 0, 0, FL_Right);  // already at the end: no change, nothing sent
    // Dragging to the right end and letting go.
    sendEvent(*bar, FL_PUSH, 12, 15);
    sendEvent(*bar, FL_DRAG, 12, 15);
    sendEvent(*bar, FL_RELEASE, 12, 15);
    EXPECT_EQ(bar->position(), 1);
    // Only the two key moves and the release notify; pressing and dragging send nothing.
    EXPECT_EQ(rec.got, (std::vector<std::pair<int, int>>{
                           {1057, TRBN_KEYCHANGE}, {1057, TRBN_KEYCHANGE}, {1057, NM_RELEASEDCAPTURE}}));
}

TEST_F(Widgets, TabsAskBeforeChangingAndMayBeRefused) {
    auto* tabs = new TabsWidget(10, 10, 300, 200, true, NotifyTarget{&rec, 1001});
    window->end();
    // Empty tabs have no current tab; the first insertion makes tab 0 current.
    EXPECT_EQ(tabs->current(), -1);
    tabs->insertItem(0, "First");
    tabs->insertItem(1, "Second");
    tabs->insertItem(2, "Third");
    tabs->setItemData(2, 77);
    EXPECT_EQ(tabs->current(), 0);
    EXPECT_EQ(tabs->itemData(2), 77);
    // Out-of-range data reads as 0.
    EXPECT_EQ(tabs->itemData(5), 0);
    RECT a, b;
    ASSERT_TRUE(tabs->itemRect(0, &a));
    ASSERT_TRUE(tabs->itemRect(1, &b));
    // The tabs lie side by side in one row with no gap.
    EXPECT_EQ(a.right, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_GT(a.bottom, a.top);
    // Asking for the rectangle of a tab that does not exist fails.
    EXPECT_FALSE(tabs->itemRect(3, &a));

    // A click on the second tab.
    sendEvent(*tabs, FL_PUSH, 10 + (b.left + b.right) / 2, 10 + (b.top + b.bottom) / 2);
    EXPECT_EQ(tabs->current(), 1);
    EXPECT_EQ(rec.got, (std::vector<std::pair<int, int>>{{1001, TCN_SELCHANGING}, {1001, TCN_SELCHANGE}}));
    rec.got.clear();
    rec.answer = 1;  // forbid the change
    tabs->userSelect(2);
    EXPECT_EQ(tabs->current(), 1);
    // A refused change sends only the asking notification and keeps the current tab.
    EXPECT_EQ(rec.got, (std::vector<std::pair<int, int>>{{1001, TCN_SELCHANGING}}));
    // Hot tracking follows the mouse over the tab row.
    sendEvent(*tabs, FL_MOVE, 10 + a.left + 2, 10 + a.top + 2);
    EXPECT_EQ(tabs->hotItem(), 0);
    sendEvent(*tabs, FL_LEAVE, 0, 0);
    EXPECT_EQ(tabs->hotItem(), -1);
}

TEST_F(Widgets, ClickableStatic) {
    auto* link = new StaticWidget(10, 10, 100, 14, "someone", false);
    // Only a clickable static answers clicks, and it sends STN_CLICKED with id 1027.
    link->makeClickable(NotifyTarget{&rec, 1027});
    auto* plain = new StaticWidget(10, 30, 100, 14, "plain", false);
    window->end();

    EXPECT_EQ(sendEvent(*plain, FL_PUSH, 20, 35), 0);  // plain text takes no clicks
    EXPECT_EQ(sendEvent(*link, FL_PUSH, 20, 15), 1);
    sendEvent(*link, FL_RELEASE, 20, 15);
    sendEvent(*link, FL_PUSH, 20, 15);
    sendEvent(*link, FL_RELEASE, 300, 200);  // let go elsewhere: no click
    // Only the press and release at the same spot counted as a click.
    EXPECT_EQ(rec.got, (std::vector<std::pair<int, int>>{{1027, STN_CLICKED}}));
}

}  // namespace
