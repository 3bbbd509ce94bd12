// The configuration dialog's frame on the in-memory toolkit: the tabs carry
// their pages, a change of tab shows one page and hides the others, and the
// live preview lies over the scenes page's preview area only while the
// scenes tab is current. The settings page's boxes write their flags.
#include "memory_dialog_fixture.h"

#include "platform/window.h"

namespace {

using namespace res;

class ConfigureFrame : public MemoryDialogTest {
protected:
    bool viewShown() { return IsWindowVisible(dialog->view().hwnd()) != 0; }
    RECT viewRect() {
        RECT r{};
        GetWindowRect(dialog->view().hwnd(), &r);
        return r;
    }
    RECT previewArea() {
        RECT r{};
        EXPECT_TRUE(scenes()->GetControlScreenRect(IDC_PREVIEW_AREA, &r));
        return r;
    }
};

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(ConfigureFrame, ATabShowsItsPageAndThePreviewOnlyOverTheScenesPage) {
    open();
    dlg::MemoryControl* tabs = control(dialog.get(), IDC_TABS);
    ASSERT_EQ(tabs->tabCount(), 3);
    dlg::CDialog* pages[] = {dialog->scenesPage(), dialog->settingsPage(), dialog->aboutPage()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs->tabData(i), reinterpret_cast<LPARAM>(pages[i])) << i;
    ASSERT_NE(dialog->view().hwnd(), nullptr);
    EXPECT_TRUE(viewShown());
    EXPECT_TRUE(sameRect(viewRect(), previewArea()));

    for (int tab : {1, 2, 0, 2}) {
        SCOPED_TRACE(tab);
        tabs->userChooseTab(tab);
        EXPECT_EQ(tabs->currentTab(), tab);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->IsWindowVisible() != 0, i == tab) << i;
        EXPECT_EQ(viewShown(), tab == 0);
        if (tab == 0) {
            EXPECT_TRUE(sameRect(viewRect(), previewArea()));
        }
    }
}

TEST_F(ConfigureFrame, SettingsBoxesWriteTheirFlagsAndSoundsStaysDisabled) {
    open();
    CPage3* page = dialog->settingsPage();
    EXPECT_FALSE(control(page, IDC_PLAY_SOUNDS)->enabled());
    struct Case {
        int id;
        int32_t Options::*field;
    };
    const Case cases[] = {{IDC_KEEP_ASPECT, &Options::KeepAspect_1_6},
                          {IDC_POWER_MANAGEMENT, &Options::SleepEnabled},
                          {IDC_IGNORE_MOUSE, &Options::IgnoreMouseMove}};
    for (const Case& c : cases) {
        const int before = g_options.*c.field;
        click(page, c.id);
        EXPECT_EQ(g_options.*c.field, !before) << c.id;
        click(page, c.id);
        EXPECT_EQ(g_options.*c.field, before) << c.id;
    }
}

}  // namespace
