// The dialog framework's own rules on the in-memory toolkit: the focus
// starts on the first control, Enter presses the focused push button or
// else the default one, Esc is Cancel, a key filter comes first, pages live
// in tab controls, and a handle bound to the wrong control does nothing.
#include "memory_dialog_fixture.h"

#include <vector>

namespace {

using namespace res;
using dlg::MemoryControl;

// The configuration dialog's template with no behaviour of its own besides
// the framework's: it records the commands it hears.
class PlainDialog : public dlg::CDialog {
public:
    explicit PlainDialog(dlg::Toolkit& toolkit) : CDialog(IDD_CONFIGURE, toolkit) {
        OnCommand(IDC_HELP, dlg::BN_CLICKED, [this] { heard.push_back(IDC_HELP); });
    }
    // When swallowKeys is set the filter claims every nonzero key, so Esc and Enter are reported
    // as handled but close nothing; key 0 is never claimed.
    bool PreTranslateKey(int virtualKey) override { return swallowKeys && virtualKey != 0; }
    std::vector<int> heard;
    bool swallowKeys = false;
};

class DialogRules : public MemoryDialogTest {
protected:
    MemoryControl* item(int id) { return control(&plain, id); }
    // Built from the fixture's toolkit, which as a base-class member is constructed before this
    // one.
    PlainDialog plain{toolkit};
};

TEST_F(DialogRules, TheFocusStartsOnTheFirstControlThatTakesIt) {
    ASSERT_TRUE(plain.BeginModal());
    EXPECT_EQ(MemoryControl::focused(), item(IDC_OK));
    // BeginModal succeeds only once per dialog object, which is why each key case below builds its
    // own PlainDialog.
    EXPECT_FALSE(plain.BeginModal()) << "a dialog is built once";
}

TEST_F(DialogRules, EnterPressesTheFocusedButtonElseTheDefaultAndEscCancels) {
    struct Case {
        const char* what;
        int focus;  // kNoId: nothing focused
        int key;
        bool disableOk;
        bool consumed;
        int result;  // 0: the dialog stays open
        bool help;   // Help was pressed
    };
    // A push button under the focus takes Enter: Help records itself and leaves the dialog open.
    // Anything else, such as the tabs or no focus at all, falls back to the default OK. With OK
    // disabled, Enter is still consumed but ends nothing. Esc cancels whatever has the focus, and
    // key 0 is left unconsumed.
    const Case cases[] = {
        {"Enter on OK", IDC_OK, VK_RETURN, false, true, IDOK, false},
        {"Enter on Cancel", IDC_CANCEL, VK_RETURN, false, true, IDCANCEL, false},
        {"Enter on Help", IDC_HELP, VK_RETURN, false, true, 0, true},
        {"Enter on the tabs", IDC_TABS, VK_RETURN, false, true, IDOK, false},
        {"Enter with nothing focused", kNoId, VK_RETURN, false, true, IDOK, false},
        {"Enter with OK disabled", IDC_TABS, VK_RETURN, true, true, 0, false},
        {"Esc on Help", IDC_HELP, VK_ESCAPE, false, true, IDCANCEL, false},
        {"another key", IDC_OK, 0, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainDialog d(toolkit);
        ASSERT_TRUE(d.BeginModal());
        MemoryControl* ok = dlg::memoryControl(d, IDC_OK);
        if (c.disableOk) ok->enable(false);
        if (c.focus != kNoId) ASSERT_TRUE(dlg::memoryControl(d, c.focus)->takeFocus());
        else MemoryControl::clearFocus();
        EXPECT_EQ(dlg::pressKey(d, c.key), c.consumed);
        EXPECT_EQ(d.modalEnded(), c.result != 0);
        if (c.result) {
            // FinishModal returns the code the key chose, IDOK or IDCANCEL.
            EXPECT_EQ(d.FinishModal(), c.result);
        }
        EXPECT_EQ(d.heard, c.help ? std::vector<int>{IDC_HELP} : std::vector<int>{});
    }
}

TEST_F(DialogRules, TheKeyFilterComesFirstAndReleasesPressNothing) {
    ASSERT_TRUE(plain.BeginModal());
    // The second argument false marks a release, and the framework acts only on presses.
    EXPECT_FALSE(plain.frameKey(VK_ESCAPE, false)) << "a release is no press";
    EXPECT_FALSE(plain.modalEnded());
    plain.swallowKeys = true;
    EXPECT_TRUE(dlg::pressKey(plain, VK_ESCAPE));
    EXPECT_TRUE(dlg::pressKey(plain, VK_RETURN));
    EXPECT_FALSE(plain.modalEnded());
    plain.swallowKeys = false;
    // Once the filter lets keys through again, Esc reaches the framework and ends the dialog with
    // IDCANCEL.
    EXPECT_TRUE(dlg::pressKey(plain, VK_ESCAPE));
    EXPECT_EQ(plain.FinishModal(), IDCANCEL);
}

TEST_F(DialogRules, PagesLiveInTabControlsOnly) {
    ASSERT_TRUE(plain.BeginModal());
    dlg::CTabCtrl tabs;
    dlg::CButton ok;
    dlg::CWnd nothing;
    plain.DDX_Control(IDC_TABS, tabs);
    plain.DDX_Control(IDC_OK, ok);
    CPage3 onButton(toolkit), unbound(toolkit), page(toolkit);
    // A page can be created only inside a tab control: a button or an unbound handle refuses it,
    // and pagesCreated counts just the one success.
    EXPECT_FALSE(onButton.Create(ok));
    EXPECT_FALSE(unbound.Create(nothing));
    ASSERT_TRUE(page.Create(tabs));
    EXPECT_EQ(toolkit.pagesCreated, 1);
    EXPECT_FALSE(page.IsWindowVisible()) << "pages start hidden";
    page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(page.IsWindowVisible());
    RECT before{}, after{};
    ASSERT_TRUE(page.GetControlScreenRect(IDC_KEEP_ASPECT, &before));
    page.MoveWindow(10, 20, 300, 200);
    ASSERT_TRUE(page.GetControlScreenRect(IDC_KEEP_ASPECT, &after));
    // Control screen rectangles follow the page. Moving it to (10, 20) shifts the check box by
    // exactly that much from where it was.
    EXPECT_EQ(after.left - before.left, 10);
    EXPECT_EQ(after.top - before.top, 20);
    EXPECT_FALSE(page.GetControlScreenRect(IDC_OK, &after)) << "not a control of the page";
}

TEST_F(DialogRules, AHandleOnTheWrongControlDoesNothing) {
    ASSERT_TRUE(plain.BeginModal());
    dlg::CCheckListBox listOnButton;
    dlg::CSliderCtrl sliderOnTabs;
    dlg::CTabCtrl tabsOnNothing;
    dlg::CButton unbound;
    plain.DDX_Control(IDC_OK, listOnButton);
    plain.DDX_Control(IDC_TABS, sliderOnTabs);
    // 12345 is not an id in the template, so the handle stays bound to nothing.
    plain.DDX_Control(12345, tabsOnNothing);
    // Calls meant for another kind of control return that kind's error value: LB_ERR, 0, -1 or
    // FALSE.
    EXPECT_EQ(listOnButton.AddString("x"), dlg::LB_ERR);
    EXPECT_EQ(listOnButton.GetCount(), 0);
    EXPECT_EQ(listOnButton.GetCurSel(), dlg::LB_ERR);
    EXPECT_EQ(listOnButton.SetCurSel(0), dlg::LB_ERR);
    // Window text is answered for any kind, so a list handle on OK still reads the button's
    // caption.
    EXPECT_EQ(listOnButton.GetWindowText(), "OK") << "every kind has a text";
    sliderOnTabs.SetRange(1, 9);
    sliderOnTabs.SetPos(5);
    EXPECT_EQ(sliderOnTabs.GetPos(), 0);
    EXPECT_EQ(sliderOnTabs.GetRangeMax(), 0);
    EXPECT_EQ(tabsOnNothing.InsertItem(0, "a"), -1);
    EXPECT_EQ(tabsOnNothing.GetCurSel(), -1);
    EXPECT_EQ(tabsOnNothing.SetItemData(0, 7), FALSE);
    RECT r{1, 2, 3, 4};
    // The rectangle started as {1, 2, 3, 4}, so a zero right edge shows it was overwritten, not
    // left alone.
    unbound.GetClientRect(&r);
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(unbound.GetCheck(), dlg::BST_UNCHECKED);
    // The right kinds answer.
    dlg::CTabCtrl tabs;
    plain.DDX_Control(IDC_TABS, tabs);
    EXPECT_EQ(tabs.InsertItem(0, "a"), 0);
    EXPECT_EQ(tabs.InsertItem(1, "b"), 1);
    EXPECT_TRUE(tabs.SetItemData(1, 7));
    EXPECT_EQ(tabs.GetItemData(1), 7);
    // SetCurSel returns the tab that was current before, 0 here. An index past the two tabs
    // returns -1 and leaves tab 1 current.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.SetCurSel(5), -1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    dlg::CButton ok;
    plain.DDX_Control(IDC_OK, ok);
    ok.GetClientRect(&r);
    EXPECT_GT(r.right, 0);
    // SWP_NOMOVE keeps the position, so only the 20 by 10 size is applied, and the client
    // rectangle reports exactly that.
    ok.SetWindowPos(0, 0, 20, 10, SWP_NOMOVE | SWP_NOZORDER);
    ok.GetClientRect(&r);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 10);
}

}  // namespace
