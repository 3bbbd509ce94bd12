/*
 * Drives the screensaver's window through the in-memory window backend. Each test builds the saver
 * object over a temporary installation, creates a full-screen or preview window and sends it
 * messages directly. It then checks the window's life, the cursor display count, the current
 * scene, the stored run count and the message boxes shown. The fixture saves and restores the
 * global options and data directory around every test. Two parameterised suites list which input
 * messages, and which sequences of mouse moves, end a full-screen run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_dir.h"
#include "platform/window.h"
#include "scene/current_scene.h"
#include "settings/options.h"
#include "shell/saver_window.h"
#include "shell/test_screensaver.h"
#include "support/memory_windows.h"
#include "support/message_box_recorder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

// Caption by which the tests recognise the vote prompt; promptBoxes counts these together with
// boxes captioned Notification.
const char kVoteCaption[] = "Thank you for using Flurrydale";

// The cursor's display count (hidden while below 0).
int cursorCount() {
    // ShowCursor returns the count after its change, so hiding once and adding one back gives the
    // count before the call, and the second call undoes the first. E.g. with a count of 0,
    // ShowCursor(FALSE) returns -1 and 0 is returned.
    int count = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);
    return count;
}

// An installation without scenes on the in-memory window backend, a saver
// object that owns the window, and every box recorded. The backend is not
// reset: the saver registers its window class once per process.
class SaverWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setWindowBackend(platform::WindowBackend::InMemory);
        // Gives the 800 by 600 window rectangle the first test expects; the multi-monitor test
        // sets this size back before it ends.
        platform::setInMemoryScreenSize(800, 600);
        // Taken before any saver window exists, so tests can check that a full-screen window hides
        // the cursor by exactly one and gives it back.
        cursorBefore = cursorCount();
        install.mkdir("data");
        // The ini names the temporary install as the directory, from which the saver derives
        // DataDir as the install path plus /data/.
        hive = std::make_unique<ScopedEnv>(
            "FLURRYDALE_HKLM",
            install.write("hklm.ini", "[Software\\Quillbrook\\Flurrydale]\nDir=" + install.path() + "\n"));
        // Both globals are overwritten by the saver as it loads settings and finds the data
        // directory, so their values are kept for TearDown.
        savedOptions = g_options;
        savedDataDir = DataDir;
        IsFullScreen = false;
        // -1 marks no mouse position recorded yet; the mouse cases feed -1 to show it is treated
        // the same way.
        FirstMousePos = {-1, -1};
        // Built before any test writes options.xml, so the run counts the tests check are the ones
        // read when a window is created.
        app = std::make_unique<CTestScreensaver>();
    }
    void TearDown() override {
        // A test may leave its window alive; it is destroyed before the saver object that owns it.
        if (IsWindow(app->saverWindow())) DestroyWindow(app->saverWindow());
        app.reset();
        // Removes any scene a surviving window left behind, so the next test starts with none.
        deleteScene(currentScene);
        g_options = savedOptions;
        DataDir = savedDataDir;
    }

    void writeOptions(const std::string& children) {
        install.write("data/options.xml", "<?xml version=\"1.0\"?>\n<OPTIONS>" + children + "</OPTIONS>\n");
    }
    std::string optionsFile() const { return readFileOrEmpty(install.file("data/options.xml")); }
    int boxesCaptioned(const std::string& caption) const {
        int n = 0;
        // The comparison adds 1 for each matching caption and 0 otherwise.
        for (const auto& call : boxes.calls()) n += call.caption == caption;
        return n;
    }
    int promptBoxes() const { return boxesCaptioned(kVoteCaption) + boxesCaptioned("Notification"); }
    HWND fullScreen() {
        HWND w = app->CreateFullScreenWindow();
        // EXPECT rather than ASSERT, so a failed creation is reported and the null handle still
        // returned.
        EXPECT_NE(w, nullptr);
        return w;
    }
    // MAKELPARAM puts x in the low word and y in the high word, as real mouse messages carry them.
    void move(HWND w, int x, int y) { SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

    TempDir install;
    std::unique_ptr<ScopedEnv> hive;
    MessageBoxRecorder boxes;
    std::unique_ptr<CTestScreensaver> app;
    Options savedOptions;
    std::string savedDataDir;
    int cursorBefore = 0;
};

// A stored count of 5 becomes 6, both in memory and in the rewritten file; no prompt follows,
// since the count is not the one that asks for a vote.
TEST_F(SaverWindowTest, FullScreenWindowCountsTheRunAndHidesTheCursorForItsLife) {
    writeOptions("<RunCount v=\"5\"/>");
    HWND w = fullScreen();
    RECT r;
    ASSERT_TRUE(GetWindowRect(w, &r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 800);
    EXPECT_EQ(r.bottom, 600);
    EXPECT_EQ(DataDir, install.path() + "/data/");
    EXPECT_EQ(g_options.RunCount, 6);
    EXPECT_NE(optionsFile().find("<RunCount v=\"6\"/>"), std::string::npos) << optionsFile();
    EXPECT_EQ(cursorCount(), cursorBefore - 1);
    EXPECT_NE(currentScene, nullptr);
    EXPECT_EQ(app->saverWindow(), w);

    // Closing must undo everything creation did: the cursor count, the scene and the saver's
    // window handle.
    SendMessageA(w, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(cursorCount(), cursorBefore);
    EXPECT_EQ(currentScene, nullptr);
    EXPECT_EQ(app->saverWindow(), nullptr);
    EXPECT_EQ(promptBoxes(), 0);
}

// The primary monitor on the right of a larger one, lower: the window spans
// both, and input on either ends the run.
TEST_F(SaverWindowTest, FullScreenWindowCoversEveryMonitorAndInputOnAnyEndsTheRun) {
    // A 3200 by 1080 virtual screen; the first rectangle lies at x 1920 and 56 pixels lower, and
    // the window still starts at 0,0 to cover the union.
    platform::setInMemoryScreen(3200, 1080, {{1920, 56, 3200, 1080}, {0, 0, 1920, 1080}});
    HWND w = fullScreen();
    RECT r;
    ASSERT_TRUE(GetWindowRect(w, &r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 3200);
    EXPECT_EQ(r.bottom, 1080);
    // The first move sets the reference: 3040,540 is 40 off on each axis and keeps the run, while
    // 3051 is 51 off along x and ends it.
    move(w, 3000, 500);
    move(w, 3040, 540);
    EXPECT_TRUE(IsWindow(w));
    move(w, 3051, 500);
    EXPECT_FALSE(IsWindow(w));
    // A second window from the same saver, clicked inside the left-hand monitor's area.
    w = fullScreen();
    SendMessageA(w, WM_LBUTTONDOWN, 0, MAKELPARAM(2500, 900));
    EXPECT_FALSE(IsWindow(w));
    // The backend is shared across tests, so the default screen is put back here.
    platform::setInMemoryScreenSize(800, 600);
}

// One more run from the largest int would overflow, so the count is expected to stay at
// 2147483647.
TEST_F(SaverWindowTest, RunCountAtTheTopOfItsRangeDoesNotWrap) {
    writeOptions("<RunCount v=\"2147483647\"/>");
    fullScreen();
    EXPECT_EQ(g_options.RunCount, 2147483647);
}

TEST_F(SaverWindowTest, PreviewFillsItsParentIgnoresInputAndRewritesTheSettings) {
    writeOptions("<RunCount v=\"5\"/><Unknown v=\"1\"/>");
    // The parent is 320 by 200, and the preview's client area must match it exactly.
    HWND parent = platform::createInMemoryForeignWindow(320, 200);
    HWND w = app->CreatePreviewWindow(parent);
    ASSERT_NE(w, nullptr);
    RECT r;
    ASSERT_TRUE(GetClientRect(w, &r));
    EXPECT_EQ(r.right, 320);
    EXPECT_EQ(r.bottom, 200);
    // A preview does not count as a run, yet the settings file is still written.
    EXPECT_EQ(g_options.RunCount, 5);
    EXPECT_NE(optionsFile().find("<RunCount v=\"5\"/>"), std::string::npos);
    // The unknown element disappears, which shows the file was rewritten from the known options
    // only.
    EXPECT_EQ(optionsFile().find("Unknown"), std::string::npos) << "the file was not rewritten";
    EXPECT_EQ(cursorCount(), cursorBefore);

    const std::pair<UINT, WPARAM> inputs[] = {{WM_KEYDOWN, 'A'}, {WM_SYSKEYDOWN, VK_MENU},
                                              {WM_LBUTTONDOWN, 0}, {WM_RBUTTONDOWN, 0},
                                              {WM_MBUTTONDOWN, 0}};
    for (const auto& input : inputs) SendMessageA(w, input.first, input.second, 0);
    move(w, 10, 10);
    move(w, 300, 190);
    EXPECT_TRUE(IsWindow(w));
    // Mouse moves in a preview record no first position.
    EXPECT_EQ(FirstMousePos.x, -1);

    // Destroying the parent takes the preview with it, and the saver clears its scene and window
    // handle.
    platform::destroyInMemoryForeignWindow(parent);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(currentScene, nullptr);
    EXPECT_EQ(app->saverWindow(), nullptr);
    EXPECT_EQ(promptBoxes(), 0);
}

struct InputCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    // Whether the window is expected to be gone after the single message.
    bool ends;
};

class FullScreenInputTest : public SaverWindowTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(FullScreenInputTest, EndsTheRunOrNot) {
    const InputCase& c = GetParam();
    HWND w = fullScreen();
    SendMessageA(w, c.message, c.wParam, 0);
    EXPECT_EQ(!IsWindow(w), c.ends);
}

// Only presses and loss of activation end a run; releases, the wheel, the extra buttons, system
// commands and activation do not. Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Messages, FullScreenInputTest,
    ::testing::Values(InputCase{"Key", WM_KEYDOWN, 'A', true}, InputCase{"LoneShift", WM_KEYDOWN, VK_SHIFT, true},
                      InputCase{"LoneAlt", WM_SYSKEYDOWN, VK_MENU, true},
                      InputCase{"LeftButton", WM_LBUTTONDOWN, 0, true},
                      InputCase{"RightButton", WM_RBUTTONDOWN, 0, true},
                      InputCase{"MiddleButton", WM_MBUTTONDOWN, 0, true},
                      InputCase{"KeyUp", WM_KEYUP, 'A', false}, InputCase{"ButtonUp", WM_LBUTTONUP, 0, false},
                      InputCase{"Wheel", WM_MOUSEWHEEL, 120u << 16, false},
                      InputCase{"ExtraButton", WM_XBUTTONDOWN, 1u << 16, false},
                      InputCase{"ScreenSaveCommand", WM_SYSCOMMAND, SC_SCREENSAVE, false},
                      InputCase{"CloseCommand", WM_SYSCOMMAND, SC_CLOSE, false},
                      InputCase{"MonitorPowerCommand", WM_SYSCOMMAND, SC_MONITORPOWER, false},
                      InputCase{"Activated", WM_ACTIVATE, 1, false},
                      InputCase{"Deactivated", WM_ACTIVATE, 0, true},
                      InputCase{"AppDeactivated", WM_ACTIVATEAPP, 0, true},
                      InputCase{"NonClientDeactivated", WM_NCACTIVATE, 0, true}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

struct MouseCase {
    const char* name;
    std::vector<POINT> moves;
    bool ends;
};

class MouseRuleTest : public SaverWindowTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseRuleTest, EndsBeyond50PixelsAlongEitherAxis) {
    const MouseCase& c = GetParam();
    HWND w = fullScreen();
    for (const POINT& p : c.moves) {
        // ASSERT stops a case that ended early instead of sending more moves to a destroyed
        // window.
        ASSERT_TRUE(IsWindow(w)) << "ended before the last move";
        move(w, p.x, p.y);
    }
    EXPECT_EQ(!IsWindow(w), c.ends);
}

// Distances are measured per axis from the first recorded position, not from the previous move;
// exactly 50 keeps the run and 51 ends it. E.g. SlowlyAway moves by 30, 10 and 11, yet ends at
// 451, which is 51 from 400. A low word of -30 must be read as signed, or it would seem far away.
INSTANTIATE_TEST_SUITE_P(
    Moves, MouseRuleTest,
    ::testing::Values(
        MouseCase{"FirstPositionOnly", {{400, 300}}, false},
        MouseCase{"FiftyAlongBothAxes", {{400, 300}, {450, 250}, {350, 350}}, false},
        MouseCase{"FortyDiagonal", {{400, 300}, {440, 340}}, false},
        MouseCase{"FiftyOneRight", {{400, 300}, {451, 300}}, true},
        MouseCase{"FiftyOneUp", {{400, 300}, {400, 249}}, true},
        MouseCase{"SlowlyAway", {{400, 300}, {430, 300}, {440, 300}, {451, 300}}, true},
        MouseCase{"SlowlyBackAndForth", {{400, 300}, {430, 300}, {380, 300}, {420, 320}}, false},
        // A coordinate of -1 is no position: the next move is the first.
        MouseCase{"MinusOneIsNoPosition", {{-1, 300}, {400, 300}, {450, 300}}, false},
        MouseCase{"MinusOneThenBeyond", {{300, -1}, {400, 300}, {451, 300}}, true},
        // Coordinates left of or above the window are signed.
        MouseCase{"NegativeCoordinates", {{-30, 10}, {20, 10}, {-20, -40}}, false},
        MouseCase{"NegativeBeyond", {{-30, 10}, {21, 10}}, true}),
    [](const ::testing::TestParamInfo<MouseCase>& info) { return info.param.name; });

// With the option on, moves record no first position, but a lone Shift still ends the run.
TEST_F(SaverWindowTest, IgnoreMouseMoveKeepsTheRunButKeysStillEndIt) {
    writeOptions("<IgnoreMouseMove v=\"1\"/>");
    HWND w = fullScreen();
    move(w, 10, 10);
    move(w, 790, 590);
    EXPECT_TRUE(IsWindow(w));
    EXPECT_EQ(FirstMousePos.x, -1);
    SendMessageA(w, WM_KEYDOWN, VK_SHIFT, 0);
    EXPECT_FALSE(IsWindow(w));
}

// A stored 32 becomes 33 when the window is created; the first input then asks for a vote with the
// saver hidden, and closes once the box returns.
TEST_F(SaverWindowTest, InputOnThe33rdRunAsksForAVoteOverTheDesktopThenCloses) {
    writeOptions("<RunCount v=\"32\"/>");
    HWND w = fullScreen();
    // Starts true, so the check fails if the vote box is never shown.
    bool saverVisibleDuringBox = true;
    platform::setMessageBoxHook([&](const platform::MessageBoxCall& call) {
        if (call.caption == kVoteCaption) saverVisibleDuringBox = IsWindowVisible(w) != 0;
        // Answers No to every box, so the test never waits on a real dialog.
        return IDNO;
    });
    SendMessageA(w, WM_LBUTTONDOWN, 0, 0);
    // Removed before TearDown, so later boxes are not answered by a hook that captured this test's
    // locals.
    platform::setMessageBoxHook(nullptr);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(saverVisibleDuringBox);
    EXPECT_EQ(g_options.RunCount, 33);
}

// Even on the vote run, losing activation closes the window without any prompt and gives the
// cursor back.
TEST_F(SaverWindowTest, LossOfActivationClosesWithoutPrompts) {
    writeOptions("<RunCount v=\"32\"/>");
    HWND w = fullScreen();
    SendMessageA(w, WM_ACTIVATE, 0, 0);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(promptBoxes(), 0);
    EXPECT_EQ(cursorCount(), cursorBefore);
}

}  // namespace
