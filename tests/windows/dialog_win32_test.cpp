// The dialog's native Windows backend on the system's own controls: the
// in-memory template it builds, the frame's size and controls, and how the
// controls' input comes back to the dialog as the core's notifications.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config_ui/toolkit.h"
#include "dialog_win32/dialog_template_win32.h"
#include "dialog_win32/win32_control.h"
#include "dialog_win32/win32_frame.h"
#include "dialog_win32/win32_text.h"
#include "dialog_win32/win32_toolkit.h"
#include "resources/bitmaps.h"
#include "resources/dialogs.h"
#include "resources/resource_ids.h"

namespace {

using K = res::ControlKind;

// Records every notification and key the frame passes on. consumeKeys decides whether keys stop at
// the dialog.
struct RecordingSink : dlg::FrameSink {
    std::vector<std::pair<int, int>> heard;
    std::vector<std::pair<int, bool>> keys;
    bool consumeKeys = false;
    // Notifications are kept in order, and 0 is returned for each one.
    LRESULT notify(int id, int code) override {
        heard.push_back({id, code});
        return 0;
    }
    void frameMoved(int, int) override {}
    bool frameKey(int virtualKey, bool pressed) override {
        keys.push_back({virtualKey, pressed});
        // Returning true tells the frame the key was consumed, so the dialog manager never gets
        // it.
        return consumeKeys;
    }
    // True if any recorded notification has both this id and this code, whatever else was heard.
    bool heardCode(int id, int code) const {
        for (const auto& h : heard)
            if (h.first == id && h.second == code) return true;
        return false;
    }
};

// Every test gets a fresh modal configure frame reporting to sink_. The scenes page is made lazily
// and reports to pageSink_.
class Win32DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The toolkit is prepared before any frame is created.
        dlg::win32Toolkit().prepare();
        main_ = res::findDialogTemplate(res::IDD_CONFIGURE);
        ASSERT_NE(main_, nullptr);
        frame_ = dlg::win32Toolkit().createModal(*main_, units_, sink_);
        ASSERT_NE(frame_, nullptr);
    }
    void TearDown() override {
        // The page lives inside the frame's tab control, so it is released first.
        page_.reset();
        frame_.reset();
    }
    // Frames hold controls by template entry index, so the id is looked up in the template first.
    // The result is null when the id is absent or the control is not a Win32Control.
    dlg::Win32Control* in(const dlg::DialogFrame& frame, const res::DialogTemplate& t, int id) {
        for (std::size_t i = 0; i < t.controls.size(); ++i)
            if (t.controls[i].id == id) return dynamic_cast<dlg::Win32Control*>(frame.control(i));
        return nullptr;
    }
    dlg::Win32Control* control(int id) { return in(*frame_, *main_, id); }
    // The scenes page over the frame's tab control.
    dlg::Win32Control* pageControl(int id) {
        const res::DialogTemplate* t = res::findDialogTemplate(res::IDD_SCENES_PAGE);
        // The page is created on first use and reused by later calls in the same test.
        if (!page_) page_ = dlg::win32Toolkit().createPage(*t, units_, *control(res::IDC_TABS), pageSink_);
        return page_ ? in(*page_, *t, id) : nullptr;
    }
    // Runs the modal loop until until() holds, at most half a minute.
    void loopUntil(const std::function<bool()>& until) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The loop runs while the condition is false and the deadline is not reached. A condition
        // that never holds returns after 30 seconds instead of hanging, and the test's own
        // assertions then fail.
        frame_->runModalLoop([&] { return !until() && std::chrono::steady_clock::now() < end; });
    }

    res::DialogUnits units_{1.0};
    const res::DialogTemplate* main_ = nullptr;
    RecordingSink sink_, pageSink_;
    std::unique_ptr<dlg::DialogFrame> frame_, page_;
};

TEST(Win32DialogTemplate, HoldsTheDialogAndEveryControlInDialogUnits) {
    for (int id : {res::IDD_CONFIGURE, res::IDD_SCENES_PAGE, res::IDD_SETTINGS_PAGE, res::IDD_ABOUT_PAGE}) {
        const res::DialogTemplate* t = res::findDialogTemplate(id);
        ASSERT_NE(t, nullptr);
        // The binary template is read back through the DLGTEMPLATE header at the start of the word
        // buffer.
        std::vector<WORD> bytes = dlg::buildDialogTemplate(*t);
        const auto* head = reinterpret_cast<const DLGTEMPLATE*>(bytes.data());
        EXPECT_EQ(head->cdit, t->controls.size()) << id;
        EXPECT_EQ(head->cx, t->cx) << id;
        EXPECT_EQ(head->cy, t->cy) << id;
        EXPECT_TRUE(head->style & DS_SETFONT) << id;
        // WS_CHILD appears exactly when the template is a child, and WS_VISIBLE never does, so a
        // frame shows only when asked.
        EXPECT_EQ((head->style & WS_CHILD) != 0, (t->style & res::Child) != 0) << id;
        EXPECT_FALSE(head->style & WS_VISIBLE) << id;
        // Every entry has an item number of its own.
        for (std::size_t i = 0; i < t->controls.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(dlg::dialogItemId(*t, i), dlg::dialogItemId(*t, j)) << id << " entries " << i << ", " << j;
    }
}

TEST_F(Win32DialogTest, TheFrameHasTheTemplatesSizeTitleAndControls) {
    RECT client{};
    // The client area, not the window rect, must match the template size converted to pixels.
    GetClientRect(frame_->hwnd(), &client);
    EXPECT_EQ(client.right, units_.x(main_->cx));
    EXPECT_EQ(client.bottom, units_.y(main_->cy));
    wchar_t title[64] = {};
    GetWindowTextW(frame_->hwnd(), title, 64);
    EXPECT_EQ(std::wstring(title), L"Flurrydale Screen Saver");
    for (std::size_t i = 0; i < main_->controls.size(); ++i) {
        ASSERT_NE(frame_->control(i), nullptr) << "entry " << i;
        EXPECT_EQ(frame_->control(i)->kind(), main_->controls[i].kind) << "entry " << i;
    }
    // The banner takes its bitmap's size; the buttons their template's.
    const res::BuiltInBitmap* banner = res::findBitmap(res::IDB_BANNER);
    ASSERT_NE(banner, nullptr);
    // The banner's size comes from its bitmap, not from the template.
    RECT b = control(res::IDC_BANNER)->bounds();
    EXPECT_EQ(b.right - b.left, banner->width);
    EXPECT_EQ(b.bottom - b.top, banner->height);
    const res::PixelRect ok = units_.rect(330, 282, 50, 14);
    // Only left, top and width are compared; the height is not checked.
    RECT o = control(res::IDC_OK)->bounds();
    EXPECT_EQ(o.left, ok.x);
    EXPECT_EQ(o.top, ok.y);
    EXPECT_EQ(o.right - o.left, ok.w);
}

TEST_F(Win32DialogTest, TextsKeepEveryCharacter) {
    dlg::Win32Control* c = pageControl(res::IDC_TITLE);
    ASSERT_NE(c, nullptr);
    // The empty string and an ampersand must round-trip unchanged, like ordinary text.
    for (const char* text : {"", "Frozen Lake", "Copyright \xC2\xA9 2026", "Bo & Co"}) {
        c->setText(text);
        EXPECT_EQ(c->text(), text);
    }
}

// What a static shows: a long title on one line and a long description in
// whole lines, each inside its box and ending with an ellipsis when cut; a
// short text and an "&" as they are. The control still answers the whole
// text.
TEST_F(Win32DialogTest, LongTextsAreCutWithAnEllipsisAndShortOnesShownWhole) {
    std::string description;
    // 40 copies of a 40-character sentence give 1600 characters, far more than the description box
    // can show.
    for (int i = 0; i < 40; ++i) description += "Snow falls softly over the frozen lake. ";
    const std::string title = "An evening walk along the frozen lake under the falling snow, far into the night";
    const std::wstring ellipsis = L"\u2026";
    struct Case {
        int id;
        std::string text;
        bool cut;
    } cases[] = {
        {res::IDC_TITLE, title, true},
        {res::IDC_DESCRIPTION, description, true},
        {res::IDC_TITLE, "Frozen Coast", false},
        {res::IDC_AUTHOR, "Bo & Co", false},
    };
    for (const Case& c : cases) {
        // Failures are tagged with the first 20 characters of the case's text.
        SCOPED_TRACE(c.text.substr(0, 20));
        dlg::Win32Control* s = pageControl(c.id);
        ASSERT_NE(s, nullptr);
        s->setText(c.text);
        // text() still returns the whole string even when the display is cut.
        EXPECT_EQ(s->text(), c.text);
        wchar_t buffer[4096] = {};
        // The window text is what is shown, so the ellipsis and line breaks are looked for there.
        GetWindowTextW(s->hwnd(), buffer, 4096);
        const std::wstring shown = buffer;
        if (!c.cut) {
            EXPECT_EQ(shown, dlg::wideFromUtf8(c.text));
            // An uncut text shows exactly its UTF-16 conversion. SS_NOPREFIX keeps "&" from
            // turning into a mnemonic underline.
            EXPECT_TRUE(GetWindowLongPtrW(s->hwnd(), GWL_STYLE) & SS_NOPREFIX);
            continue;
        }
        ASSERT_GE(shown.size(), 1u);
        // The last shown character must be the ellipsis.
        EXPECT_EQ(shown.substr(shown.size() - 1), ellipsis);
        // Each shown line fits the box in the control's font, and the lines
        // fit its height.
        RECT box{};
        GetClientRect(s->hwnd(), &box);
        HDC dc = GetDC(s->hwnd());
        // The control's own font is selected so that the measured extents match what is drawn. The
        // old object is restored before the DC is released.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(s->hwnd(), WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        int lines = 0;
        // Splits the shown text on CRLF and measures one line per pass. After the last line, end
        // is npos and the loop stops. For example, "a\r\nb" gives "a" and "b", so lines is 2.
        for (std::size_t start = 0, end = 0; end != std::wstring::npos; start = end + 2, ++lines) {
            end = shown.find(L"\r\n", start);
            // For the last line, npos as the length takes the rest of the string.
            const std::wstring line = shown.substr(start, end == std::wstring::npos ? end : end - start);
            SIZE size{};
            GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
            EXPECT_LE(size.cx, box.right - box.left);
        }
        SelectObject(dc, old);
        ReleaseDC(s->hwnd(), dc);
        // The line count may not exceed the number of font heights that fit in the box. It is at
        // least 1, so a box shorter than one line still allows one line.
        EXPECT_LE(lines, std::max(1, static_cast<int>((box.bottom - box.top) / metrics.tmHeight)));
        // Only the description wraps; the title is cut on a single line.
        EXPECT_EQ(lines > 1, c.id == res::IDC_DESCRIPTION);
    }
}

TEST_F(Win32DialogTest, ButtonsAndCheckBoxesReportTheirClicks) {
    // BM_CLICK acts like a user click, so it must be reported as BN_CLICKED.
    SendMessageW(control(res::IDC_HELP)->hwnd(), BM_CLICK, 0, 0);
    EXPECT_TRUE(sink_.heardCode(res::IDC_HELP, BN_CLICKED));
    dlg::Win32Control* change = pageControl(res::IDC_CHANGE_PICTURE);
    ASSERT_NE(change, nullptr);
    change->setCheck(0);
    EXPECT_TRUE(pageSink_.heard.empty());  // a change by the program is no click
    // click() both toggles the check from 0 to 1 and notifies.
    change->click();
    EXPECT_EQ(change->check(), 1);
    EXPECT_TRUE(pageSink_.heardCode(res::IDC_CHANGE_PICTURE, BN_CLICKED));
}

TEST_F(Win32DialogTest, TheCheckListTogglesOnTheGlyphAndTheSpaceBarOnly) {
    dlg::Win32Control* list = pageControl(res::IDC_SCENE_LIST);
    ASSERT_NE(list, nullptr);
    for (const char* s : {"Alpine", "Birches", "Coast"}) list->addItem(s);
    EXPECT_EQ(list->itemCount(), 3);
    list->setItemChecked(1, true);
    EXPECT_TRUE(list->itemChecked(1));
    // Setting a check from code sends no notification.
    EXPECT_TRUE(pageSink_.heard.empty());
    RECT item{};
    SendMessageW(list->hwnd(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
    // The click lands at the vertical middle of item 2. The x value picks the glyph at the left
    // edge or the text near the right edge.
    const int y = (item.top + item.bottom) / 2;
    struct Case {
        const char* what;
        int x;
        bool toggles;
    } cases[] = {{"a click on the glyph", item.left + 4, true}, {"a click on the text", item.right - 4, false}};
    for (const Case& c : cases) {
        pageSink_.heard.clear();
        const bool before = list->itemChecked(2);
        // Down and up at the same point. Both cases must select the item, but only the glyph case
        // toggles it and sends CLBN_CHKCHANGE.
        SendMessageW(list->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, y));
        SendMessageW(list->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(c.x, y));
        EXPECT_EQ(list->selection(), 2) << c.what;
        EXPECT_EQ(list->itemChecked(2), c.toggles ? !before : before) << c.what;
        EXPECT_EQ(pageSink_.heardCode(res::IDC_SCENE_LIST, dlg::CLBN_CHKCHANGE), c.toggles) << c.what;
    }
    pageSink_.heard.clear();
    list->setSelection(1);
    // Space toggles the selected item; item 1 was checked, so it ends up unchecked.
    SendMessageW(list->hwnd(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(list->itemChecked(1));
    EXPECT_TRUE(pageSink_.heardCode(res::IDC_SCENE_LIST, dlg::CLBN_CHKCHANGE));
    list->clearItems();
    EXPECT_EQ(list->itemCount(), 0);
    // After clearing, an index past the end reads as unchecked.
    EXPECT_FALSE(list->itemChecked(0));
}

TEST_F(Win32DialogTest, TrackBarsClampAndReportKeyboardMoves) {
    dlg::Win32Control* wind = pageControl(res::IDC_WIND);
    ASSERT_NE(wind, nullptr);
    wind->setRange(0, 100);
    EXPECT_EQ(wind->rangeMin(), 0);
    EXPECT_EQ(wind->rangeMax(), 100);
    // 140 is outside the range and is clamped to 100.
    wind->setPosition(140);
    EXPECT_EQ(wind->position(), 100);
    wind->setPosition(50);
    EXPECT_TRUE(pageSink_.heard.empty());
    // From 50, one right arrow moves a single step to 51 and sends TRBN_KEYCHANGE, while the
    // earlier setPosition sent nothing.
    SendMessageW(wind->hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(wind->position(), 51);
    EXPECT_TRUE(pageSink_.heardCode(res::IDC_WIND, dlg::TRBN_KEYCHANGE));
}

TEST_F(Win32DialogTest, TabsKeepTheirDataAndAClickAsksBeforeChanging) {
    dlg::Win32Control* tabs = control(res::IDC_TABS);
    for (int i = 0; i < 3; ++i) {
        // insertTab returns the new tab's index, here 0, 1 and 2 in turn.
        EXPECT_EQ(tabs->insertTab(i, std::string("Page ") + char('A' + i)), i);
        tabs->setTabData(i, 100 + i);
    }
    EXPECT_EQ(tabs->tabCount(), 3);
    EXPECT_EQ(tabs->tabData(2), 102);
    tabs->setCurrentTab(0);
    // Choosing the tab from code sends no notification.
    EXPECT_TRUE(sink_.heard.empty());
    RECT r{};
    ASSERT_TRUE(tabs->tabRect(1, &r));
    frame_->openModal();
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(tabs->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(tabs->hwnd(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(tabs->currentTab(), 1);
    // Exactly two notifications, TCN_SELCHANGING before TCN_SELCHANGE, so the dialog is asked
    // before the tab changes.
    ASSERT_EQ(sink_.heard.size(), 2u);
    EXPECT_EQ(sink_.heard[0], std::make_pair(static_cast<int>(res::IDC_TABS), static_cast<int>(dlg::TCN_SELCHANGING)));
    EXPECT_EQ(sink_.heard[1], std::make_pair(static_cast<int>(res::IDC_TABS), static_cast<int>(dlg::TCN_SELCHANGE)));
}

TEST_F(Win32DialogTest, APageLiesWhereTheDialogPlacesItInTheTabControl) {
    ASSERT_NE(pageControl(res::IDC_WIND), nullptr);
    // Coordinates are relative to the tab control's client area. Left 10, top 30 and width 200 are
    // checked; the height of 120 is not.
    page_->move(10, 30, 200, 120);
    auto* frame = dynamic_cast<dlg::Win32Frame*>(page_.get());
    ASSERT_NE(frame, nullptr);
    POINT origin{0, 0};
    // ClientToScreen of (0,0) gives the tab control's client origin in screen coordinates.
    ClientToScreen(control(res::IDC_TABS)->hwnd(), &origin);
    RECT r{};
    GetWindowRect(frame->window(), &r);
    EXPECT_EQ(r.left - origin.x, 10);
    EXPECT_EQ(r.top - origin.y, 30);
    EXPECT_EQ(r.right - r.left, 200);
    // A page's hwnd() is the top-level window, while window() is the page's own window.
    EXPECT_EQ(page_->hwnd(), frame_->hwnd());  // the top-level window it lies in
    // A page starts hidden until show(true).
    EXPECT_FALSE(page_->visible());
    page_->show(true);
    EXPECT_TRUE(page_->visible());
}

TEST_F(Win32DialogTest, KeysReachTheDialogFirstAndTheDialogManagerAfter) {
    frame_->openModal();
    // takeFocus must succeed before focusedControl can report OK.
    ASSERT_TRUE(control(res::IDC_OK)->takeFocus());
    EXPECT_EQ(frame_->focusedControl(), control(res::IDC_OK));
    // Consumed by the dialog: the dialog manager never sees Esc (no Cancel).
    sink_.consumeKeys = true;
    // Keys are posted, not sent, so they pass through the modal loop, where the dialog sees them
    // first.
    PostMessageW(control(res::IDC_OK)->hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    loopUntil([&] { return !sink_.keys.empty(); });
    ASSERT_FALSE(sink_.keys.empty());
    EXPECT_EQ(sink_.keys[0], std::make_pair(static_cast<int>(VK_ESCAPE), true));
    // A consumed Escape must not turn into a Cancel click.
    EXPECT_FALSE(sink_.heardCode(IDCANCEL, BN_CLICKED));
    // Not consumed: Tab moves the focus to the next control, Cancel.
    sink_.consumeKeys = false;
    sink_.keys.clear();
    PostMessageW(control(res::IDC_OK)->hwnd(), WM_KEYDOWN, VK_TAB, 0);
    // An unconsumed Tab reaches the dialog manager, which moves focus from OK to Cancel.
    loopUntil([&] { return frame_->focusedControl() != control(res::IDC_OK); });
    EXPECT_EQ(frame_->focusedControl(), control(res::IDC_CANCEL));
    // The close box is Cancel.
    SendMessageW(frame_->hwnd(), WM_CLOSE, 0, 0);
    // WM_CLOSE sent to the frame is heard as a Cancel click.
    EXPECT_TRUE(sink_.heardCode(IDCANCEL, BN_CLICKED));
    // Ends the modal state opened at the start of the test.
    frame_->closeModal();
}

}  // namespace
