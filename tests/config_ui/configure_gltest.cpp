// The dialog frame: what it opens with, tabs, OK and Cancel, the preview view
// following the dialog and the full-screen preview.
#include "dialog_fixture.h"

#include <FL/fl_draw.H>

#include <cstdio>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>

#include "resources/bitmaps.h"
#include "resources/web_links.h"
#include "saver/scene_change.h"
#include "support/test_host.h"

namespace {

using namespace res;

// A 24-bit BMP file header (and as many pixel bytes as fit in fileBytes)
// declaring width x height pixels of one colour.
std::string bmpFile(uint32_t width, uint32_t height, size_t fileBytes, uint8_t r, uint8_t g, uint8_t b) {
    std::string f = "BM";
    auto le32 = [&f](uint32_t v) {
        for (int i = 0; i < 4; ++i) f += static_cast<char>(v >> (8 * i));
    };
    auto le16 = [&f](uint16_t v) { f += static_cast<char>(v), f += static_cast<char>(v >> 8); };
    const uint32_t rowBytes = (width * 3 + 3) & ~3u;
    le32(static_cast<uint32_t>(54 + static_cast<uint64_t>(rowBytes) * height));
    le32(0), le32(54), le32(40), le32(width), le32(height);
    le16(1), le16(24);
    le32(0), le32(rowBytes * height), le32(3780), le32(3780), le32(0), le32(0);
    while (f.size() + 3 <= fileBytes) f += std::string{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    return f;
}

class Configure : public DialogTest {
protected:
    dlg::TabsWidget* tabWidget() { return widget<dlg::TabsWidget>(dialog.get(), IDC_TABS); }
    void selectTab(int i) {
        tabWidget()->userSelect(i);
        settle(30);
    }
    std::string scenario() { return readFileOrEmpty(listPath()); }
    std::string options() { return readFileOrEmpty(tmp.file("options.xml")); }
};

TEST_F(Configure, OpensWithTabsAndTheLivePreviewOverItsArea) {
    open();
    Fl_Window* w = dlg::windowOf(*dialog);
    EXPECT_EQ(w->w(), 586);
    EXPECT_EQ(w->h(), 494);
    EXPECT_STREQ(w->label(), "Flurrydale Screen Saver");
    dlg::TabsWidget* t = tabWidget();
    ASSERT_EQ(t->count(), 3);
    EXPECT_EQ(t->itemText(0), "Snowflakes settings");
    EXPECT_EQ(t->itemText(1), "General settings");
    EXPECT_EQ(t->itemText(2), "About");
    EXPECT_EQ(t->current(), 0);
    EXPECT_TRUE(scenes()->IsWindowVisible());
    EXPECT_FALSE(dialog->settingsPage()->IsWindowVisible());
    EXPECT_FALSE(dialog->aboutPage()->IsWindowVisible());
    EXPECT_EQ(g_scenesPageReady, 1);
    // The options file was missing: its box, then the dialog opened anyway.
    EXPECT_GE(boxes.count(), 1u);

    EXPECT_TRUE(viewShown());
    EXPECT_EQ(viewRect(), previewArea());
    EXPECT_EQ(previewArea().right - previewArea().left, 315);
    // The timer draws frames, also while the view is hidden behind a tab.
    int frames = frameCounter;
    settle(150);
    EXPECT_GT(frameCounter, frames);
    selectTab(2);
    frames = frameCounter;
    settle(150);
    EXPECT_GT(frameCounter, frames);
}

TEST_F(Configure, TabsHideAndShowPagesAndThePreview) {
    open();
    selectTab(1);
    EXPECT_FALSE(scenes()->IsWindowVisible());
    EXPECT_TRUE(dialog->settingsPage()->IsWindowVisible());
    EXPECT_FALSE(viewShown());
    selectTab(2);
    EXPECT_TRUE(dialog->aboutPage()->IsWindowVisible());
    EXPECT_FALSE(dialog->settingsPage()->IsWindowVisible());
    EXPECT_FALSE(viewShown());
    selectTab(0);
    EXPECT_TRUE(scenes()->IsWindowVisible());
    EXPECT_FALSE(dialog->aboutPage()->IsWindowVisible());
    EXPECT_TRUE(viewShown());
    EXPECT_EQ(viewRect(), previewArea());
}

TEST_F(Configure, ThePreviewFollowsTheDialogAlsoWhileHidden) {
    open();
    Fl_Window* w = dlg::windowOf(*dialog);
    w->position(w->x() + 40, w->y() + 30);
    settle(50);
    EXPECT_EQ(viewRect(), previewArea());
    EXPECT_EQ(dialog->view().homeRect, previewArea());
    selectTab(1);
    w->position(w->x() - 100, w->y() - 20);
    settle(50);
    EXPECT_FALSE(viewShown());
    EXPECT_EQ(dialog->view().homeRect, previewArea());
    selectTab(0);
    EXPECT_TRUE(viewShown());
    EXPECT_EQ(viewRect(), previewArea());
}

TEST_F(Configure, OkWritesBothFilesAndCancelNeither) {
    open();
    const std::string listAtOpen = scenario();
    ASSERT_FALSE(listAtOpen.empty()) << "opening rebuilds the scene list";
    list()->userToggle(0);  // one scene off
    click(dialog->settingsPage(), IDC_KEEP_ASPECT);
    click(dialog.get(), IDC_CANCEL);
    EXPECT_TRUE(dialog->modalEnded());
    EXPECT_EQ(dialog->FinishModal(), IDCANCEL);
    EXPECT_EQ(scenario(), listAtOpen);
    EXPECT_FALSE(fileExists(tmp.file("options.xml")));
    close();

    open();
    list()->userToggle(0);
    click(dialog.get(), IDC_OK);
    EXPECT_EQ(dialog->FinishModal(), IDOK);
    EXPECT_NE(scenario(), listAtOpen);
    EXPECT_TRUE(fileExists(tmp.file("options.xml")));
}

// A saver run that ends while the dialog is open counts itself and may date
// its version prompt in the settings file; OK keeps what that run wrote and
// writes over it only what the dialog edits.
TEST_F(Configure, OkKeepsWhatASaverRunWroteWhileTheDialogWasOpen) {
    tmp.write("options.xml",
              "<OPTIONS><KeepAspect_1_6 v=\"0\"/><SleepEnabled v=\"1\"/><RunCount v=\"10\"/>"
              "<xSpeed v=\"50\"/><zSpeed v=\"50\"/><changeFrequency v=\"5\"/>"
              "<Date Day=\"3\" Month=\"4\"/></OPTIONS>");
    open();
    tmp.write("options.xml",
              "<OPTIONS><KeepAspect_1_6 v=\"0\"/><SleepEnabled v=\"1\"/><RunCount v=\"33\"/>"
              "<xSpeed v=\"50\"/><zSpeed v=\"61\"/><changeFrequency v=\"5\"/>"
              "<Date Day=\"17\" Month=\"12\"/></OPTIONS>");
    auto* keepAspect = widget<Fl_Button>(dialog->settingsPage(), IDC_KEEP_ASPECT);
    keepAspect->value(1);
    keepAspect->do_callback();
    auto* freq = widget<dlg::TrackBarWidget>(scenes(), IDC_FREQUENCY);
    freq->setPosition(2);
    freq->handle(FL_RELEASE);
    click(dialog.get(), IDC_OK);
    ASSERT_EQ(dialog->FinishModal(), IDOK);

    Options saved;
    saved.load("options.xml");
    struct Case {
        const char* field;
        int32_t Options::*member;
        int32_t expected;
    };
    const Case cases[] = {
        {"RunCount", &Options::RunCount, 33},  {"Day", &Options::Day, 17},
        {"Month", &Options::Month, 12},        {"zSpeed", &Options::zSpeed, 61},
        {"KeepAspect_1_6", &Options::KeepAspect_1_6, 1}, {"changeFrequency", &Options::changeFrequency, 2},
        {"SleepEnabled", &Options::SleepEnabled, 1},     {"xSpeed", &Options::xSpeed, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(saved.*c.member, c.expected) << c.field;
}

// The dialog's pictures are part of the program: the banner shows with no
// dialog/ folder in the data directory, and picture files put there (a
// different picture, or a small file declaring a huge one) are never read.
TEST_F(Configure, TheBannerIsBuiltIn) {
    const res::BuiltInBitmap* banner = res::findBitmap(IDB_BANNER);
    ASSERT_NE(banner, nullptr);
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"no dialog folder", ""},
        {"a red picture of the banner's size", bmpFile(684, 66, 54 + 684 * 3 * 66, 255, 0, 0)},
        {"4 KB declaring 65536 x 65537 pixels", bmpFile(65536, 65537, 4096, 255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.file.empty())
            for (const char* name : {"dialog/bitmap103.bmp", "dialog/bitmap113.bmp", "dialog/bitmap119.bmp"})
                tmp.write(name, c.file);
        open();
        Fl_Widget* picture = dlg::widgetOf(*dialog, IDC_BANNER);
        ASSERT_NE(picture, nullptr);
        ASSERT_GT(picture->w(), 0);
        ASSERT_GT(picture->h(), 0);
        // Samples across the banner as the window shows it (the banner is
        // wider than the dialog, which cuts it off), against the built-in
        // pixels scaled the way the dialog scales them. Drawing waits for the
        // window to be mapped, so the samples are read until they match or a
        // wide deadline passes.
        const int pw = picture->w(), ph = picture->h();
        const int rw = std::min(pw, dlg::windowOf(*dialog)->w() - picture->x());
        ASSERT_GT(rw, 0);
        int matching = 0, samples = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            Fl::flush();
            dlg::windowOf(*dialog)->make_current();
            std::unique_ptr<uchar[]> shown(fl_read_image(nullptr, picture->x(), picture->y(), rw, ph));
            ASSERT_TRUE(shown);
            matching = samples = 0;
            for (int sy = 0; sy < 6; ++sy)
                for (int sx = 0; sx < 24; ++sx, ++samples) {
                    const int x = (2 * sx + 1) * rw / 48, y = (2 * sy + 1) * ph / 12;
                    const uchar* got = &shown[(static_cast<size_t>(y) * rw + x) * 3];
                    const unsigned char* want =
                        &banner->rgb[(static_cast<size_t>(y * banner->height / ph) * banner->width +
                                      x * banner->width / pw) * 3];
                    bool same = true;
                    for (int k = 0; k < 3; ++k) same = same && std::abs(got[k] - want[k]) <= 8;
                    matching += same;
                }
            if (matching * 10 >= samples * 9) break;
            Fl::wait(0.05);
        } while (std::chrono::steady_clock::now() < deadline);
        EXPECT_GE(matching * 10, samples * 9) << matching << " of " << samples << " samples show the built-in banner";
        close();
    }
}

TEST_F(Configure, OkWithNoSceneAsksAndRetryKeepsTheDialogOpen) {
    open();
    const std::string listAtOpen = scenario();
    click(scenes(), IDC_ALL_OFF);
    boxes.clear();
    boxes.answerNext(IDRETRY);
    click(dialog.get(), IDC_OK);
    ASSERT_EQ(boxes.count(), 1u);
    const platform::MessageBoxCall& box = boxes.calls()[0];
    EXPECT_EQ(box.caption, "Configuration error");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(box.owner, dialog->GetSafeHwnd());
    EXPECT_EQ(box.text, "At least one sky and scenario must be selected." + std::string(25, ' ') +
                            "\n\n Press RETRY to select scenes manually" + std::string(25, ' ') +
                            "\n or CANCEL to restore default settings.");
    EXPECT_FALSE(dialog->modalEnded());
    EXPECT_EQ(scenario(), listAtOpen);
    EXPECT_FALSE(fileExists(tmp.file("options.xml")));

    // Cancel in the box turns every scene on, writes both files and closes.
    boxes.answerNext(IDCANCEL);
    click(dialog.get(), IDC_OK);
    EXPECT_EQ(dialog->FinishModal(), IDOK);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(list()->checked(i));
    EXPECT_TRUE(fileExists(tmp.file("options.xml")));
    Scenario saved;
    saved.load("defaultScenario.xml");
    ASSERT_EQ(saved.count(), 3);
    EXPECT_EQ(saved.countEnabled(), 3);
}

TEST_F(Configure, FullScreenPreviewReturnsShownOrHidden) {
    open();
    CRenderView& view = dialog->view();
    struct Case {
        int tab;
        bool shownAfter;
    };
    for (Case c : {Case{0, true}, Case{2, false}}) {
        selectTab(c.tab);
        click(dialog.get(), IDC_PREVIEW);
        settle(100);
        EXPECT_EQ(view.fullScreenActive, 1);
        EXPECT_EQ(viewRect(), (RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
        EXPECT_TRUE(viewShown());
        // Moving the mouse over it does not end it; a click does. The events
        // go to the view itself: other tests may open windows on this server.
        const std::string id = std::to_string(idFromHwnd(view.hwnd()));
        ASSERT_EQ(std::system(("xdotool mousemove --window " + id + " 300 300 sleep 0.1 mousemove --window " +
                               id + " 900 700").c_str()),
                  0);
        settle(100);
        EXPECT_EQ(view.fullScreenActive, 1);
        ASSERT_EQ(std::system(("xdotool click --window " + id + " 1").c_str()), 0);
        settle(150);
        EXPECT_EQ(view.fullScreenActive, 0) << "tab " << c.tab;
        EXPECT_EQ(viewShown(), c.shownAfter) << "tab " << c.tab;
        EXPECT_EQ(viewRect(), view.homeRect);
        EXPECT_FALSE(dialog->modalEnded());
    }
}

TEST_F(Configure, EscAndEnterEndTheFullScreenPreviewWithoutReachingTheDialog) {
    open();
    CRenderView& view = dialog->view();
    // Aimed at the view through our queue, and arriving at the dialog's own
    // window because the toolkit kept the focus.
    click(dialog.get(), IDC_PREVIEW);
    PostMessageA(view.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    settle(50);
    EXPECT_EQ(view.fullScreenActive, 0);
    for (int key : {FL_Escape, FL_Enter}) {
        click(dialog.get(), IDC_PREVIEW);
        Fl::e_keysym = key;
        EXPECT_EQ(Fl::handle(FL_KEYBOARD, dlg::windowOf(*dialog)), 1);
        EXPECT_EQ(view.fullScreenActive, 0);
    }
    // Other keys do not reach the dialog either: space on the focused OK
    // button would close it.
    dlg::widgetOf(*dialog, IDC_OK)->take_focus();
    click(dialog.get(), IDC_PREVIEW);
    Fl::e_keysym = ' ';
    Fl::handle(FL_KEYBOARD, dlg::windowOf(*dialog));
    EXPECT_EQ(view.fullScreenActive, 1);
    EXPECT_FALSE(dialog->modalEnded());
    view.RestoreHome();
    // At home the keys are the dialog's again: Enter presses OK.
    Fl::e_keysym = FL_Enter;
    Fl::handle(FL_KEYBOARD, dlg::windowOf(*dialog));
    EXPECT_TRUE(dialog->modalEnded());
}

// The keyboard as in any desktop dialog: Enter presses the focused push
// button and, anywhere else, the default button OK; Space presses the
// focused button; Esc is Cancel.
// Opened, the dialog's first control (OK) has the focus and shows it.
TEST_F(Configure, TheFocusStartsOnTheFirstControl) {
    // Looked at before the loop runs: other tests' windows on this screen
    // may take the keyboard (and with it the toolkit's focus) later.
    dialog.reset(new CConfigure(dlg::fltkToolkit()));
    ASSERT_TRUE(dialog->BeginModal());
    EXPECT_EQ(Fl::focus(), dlg::widgetOf(*dialog, IDC_OK));
    // The scene list takes the focus too.
    EXPECT_TRUE(list()->take_focus());
    EXPECT_EQ(Fl::focus(), list());
}

TEST_F(Configure, EnterPressesTheFocusedButtonElseOk) {
    struct Case {
        const char* what;
        dlg::CDialog* (*page)(CConfigure&);
        int control;
        int key;
        int result;  // 0: the dialog stays open
    };
    auto frame = [](CConfigure& d) -> dlg::CDialog* { return &d; };
    auto scenesPage = [](CConfigure& d) -> dlg::CDialog* { return d.scenesPage(); };
    const Case cases[] = {
        {"Enter on Cancel", frame, IDC_CANCEL, FL_Enter, IDCANCEL},
        {"keypad Enter on Cancel", frame, IDC_CANCEL, FL_KP_Enter, IDCANCEL},
        {"Space on Cancel", frame, IDC_CANCEL, ' ', IDCANCEL},
        {"Esc in the scene list", scenesPage, IDC_SCENE_LIST, FL_Escape, IDCANCEL},
        {"Enter in the scene list", scenesPage, IDC_SCENE_LIST, FL_Enter, IDOK},
        {"Enter on a check box", scenesPage, IDC_CHANGE_PICTURE, FL_Enter, IDOK},
        {"Enter on a track bar", scenesPage, IDC_WIND, FL_Enter, IDOK},
        {"Enter on Help", frame, IDC_HELP, FL_Enter, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(tmp.file("options.xml").c_str());
        open();
        const std::string listAtOpen = scenario();
        list()->userToggle(0);  // a change that only OK keeps
        Fl_Widget* target = dlg::widgetOf(*c.page(*dialog), c.control);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->take_focus());
        Fl::e_keysym = c.key;
        Fl::e_state = 0;
        Fl::e_length = 0;
        Fl::e_text = const_cast<char*>("");
        Fl::handle(FL_KEYBOARD, dlg::windowOf(*dialog));
        Fl::handle(FL_KEYUP, dlg::windowOf(*dialog));
        settle(20);
        if (c.result == 0) {
            EXPECT_FALSE(dialog->modalEnded());
            EXPECT_EQ(opened(1), std::string(helpPageAddress()) + "\n");
        } else {
            EXPECT_TRUE(dialog->modalEnded());
            EXPECT_EQ(dialog->FinishModal(), c.result);
        }
        const bool saved = c.result == IDOK;
        EXPECT_EQ(scenario() != listAtOpen, saved);
        EXPECT_EQ(fileExists(tmp.file("options.xml")), saved);
        close();
    }
}

TEST_F(Configure, HelpOpensTheHelpPage) {
    open();
    click(dialog.get(), IDC_HELP);
    EXPECT_EQ(opened(1), std::string(HelpUrl) + "\n");
}

}  // namespace
