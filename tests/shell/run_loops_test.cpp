/*
 * Tests the full-screen and preview run loops through RecordingApp on the in-memory window
 * backend. Each test steers a loop from its tick or pre-translation callbacks, by posting
 * messages, destroying or hiding windows, changing monitor power or raising signals. It then
 * checks the ordered operation log, the window procedure's log, whether the window still exists,
 * and the screen-saver-running flag. FullScreenLoop makes each run create a popup and PreviewLoop
 * a child of the given parent, keeping the handle so callbacks can act on it. The signal tests run
 * in a death-test child and report through its exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/system_state.h"
#include "platform/window.h"
#include "recording_app.h"
#include "shell/frame_pacing.h"
#include "support/memory_windows.h"

using Log = std::vector<std::string>;

namespace {
// The log entries that logMessages writes for a system command, a quit, and messages 0x400 and
// 0x402.
const std::string kSysCommand = "message " + std::to_string(WM_SYSCOMMAND);
const std::string kQuit = "message " + std::to_string(WM_QUIT);
const std::string kUser = "message " + std::to_string(0x400);
const std::string kUser2 = "message " + std::to_string(0x402);

bool contains(const Log& log, const std::string& what) { return std::find(log.begin(), log.end(), what) != log.end(); }
}  // namespace

class FullScreenLoop : public InMemoryWindows {
protected:
    void SetUp() override {
        InMemoryWindows::SetUp();
        app.createFullScreen = [this] { return window = popup(); };
    }
    RecordingApp app;
    HWND window = nullptr;
};

TEST_F(FullScreenLoop, NoWindowEndsTheRunAtOnceWithoutTouchingTheFlag) {
    // When creation fails, the loop returns after logging it: a flag set beforehand stays set, and
    // EndFullScreen is not called.
    app.createFullScreen = [] { return nullptr; };
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1, nullptr, 0);
    app.RunFullScreen();
    EXPECT_EQ(app.log, Log{"CreateFullScreenWindow"});
    EXPECT_TRUE(platform::screenSaverRunning());
}

TEST_F(FullScreenLoop, OnlyAPowerOffRequestEndsTheRun) {
    struct Case {
        LPARAM power;
        int ticks;  // the run otherwise ends when the window goes, on tick 5
        bool closedByLoop;
    };
    // A power value of 2 means off under SC_MONITORPOWER and makes the loop close the window on
    // tick 1; 1 and -1 pass through, and the run lasts until tick 5.
    const Case cases[] = {{2, 1, true}, {1, 5, false}, {-1, 5, false}};
    for (const Case& c : cases) {
        RecordingApp run;
        run.logTicks = false;
        run.logMessages = true;
        run.createFullScreen = [this] { return window = popup(); };
        run.onFullScreenTick = [&](int tick) {
            if (tick == 1) {
                PostMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, c.power);
                PostMessageA(window, 0x400, 0, 0);  // after a power-off nothing more is drained
            }
            if (tick == 5) DestroyWindow(window);
        };
        windowLog().clear();
        run.RunFullScreen();
        EXPECT_EQ(run.fullScreenTicks, c.ticks) << c.power;
        EXPECT_EQ(contains(run.log, kUser), !c.closedByLoop) << c.power;
        EXPECT_EQ(run.log.back(), "EndFullScreen");
        // Every message went through the pre-translation and on to the window.
        EXPECT_TRUE(contains(run.log, kSysCommand));
        EXPECT_TRUE(contains(windowLog(), "WM_SYSCOMMAND " + std::to_string(c.power)));
        // WM_CLOSE appears only when the loop itself closed the window for a power-off.
        EXPECT_EQ(contains(windowLog(), "WM_CLOSE"), c.closedByLoop) << c.power;
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(platform::screenSaverRunning());
    }
}

TEST_F(FullScreenLoop, AQueuedQuitDoesNotEndTheRun) {
    app.logMessages = true;
    app.onFullScreenTick = [&](int tick) {
        // A WM_QUIT posted to the window is drained like any other message; only destroying the
        // window on tick 4 ends the run.
        if (tick == 1) PostMessageA(window, WM_QUIT, 0, 0);
        if (tick == 4) DestroyWindow(window);
    };
    app.RunFullScreen();
    EXPECT_EQ(app.fullScreenTicks, 4);
    EXPECT_TRUE(contains(app.log, kQuit));
}

TEST_F(FullScreenLoop, FramesAreAtLeast11MillisecondsApartWithoutBusyPolling) {
    std::vector<int32_t> frames;
    int passes = 0;
    const int32_t start = platform::clockMillis();
    LastFrameClock = start;
    app.logTicks = false;
    app.onFullScreenTick = [&](int) {
        ++passes;
        const int32_t before = LastFrameClock;
        DrawFrameIfDue();
        // LastFrameClock changes only when DrawFrameIfDue draws, so a change marks a frame drawn
        // at the new clock value.
        if (LastFrameClock != before) frames.push_back(LastFrameClock);
        // About 200 ms of running leaves room for at least four frames that are 11 ms or more
        // apart.
        if (platform::clockMillis() - start >= 200) DestroyWindow(window);
    };
    app.RunFullScreen();
    ASSERT_GE(frames.size(), 4u);
    // Every gap between drawn frames must be at least 11 ms; with 15 frames, the bound below
    // allows at most 55 passes.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 11);
    // Waiting for the next frame leaves a few passes per frame; polling
    // would make thousands.
    EXPECT_LE(passes, 3 * static_cast<int>(frames.size()) + 10);
}

TEST_F(FullScreenLoop, ATerminationRequestClosesTheWindowAndEndsTheRun) {
    // EXPECT_EXIT runs the body in a child process, so the signal cannot end the test runner. Exit
    // code 0 means the loop stopped after tick 2, closed the window through WM_CLOSE, ended the
    // run and cleared the flag.
    EXPECT_EXIT(
        {
            app.onFullScreenTick = [&](int tick) {
                if (tick == 2) raise(SIGTERM);
            };
            app.RunFullScreen();
            const bool clean = app.fullScreenTicks == 2 && !IsWindow(window) && contains(windowLog(), "WM_CLOSE") &&
                               app.log.back() == "EndFullScreen" && !platform::screenSaverRunning();
            std::exit(clean ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

class PreviewLoop : public InMemoryWindows {
protected:
    void SetUp() override {
        InMemoryWindows::SetUp();
        app.createPreview = [this](HWND p) { return child = childOf(p); };
    }
    RecordingApp app;
    HWND child = nullptr;
};

TEST_F(PreviewLoop, NoParentOrNoChildEndsAtOnce) {
    // A null parent, or a handle naming no window, ends the run without even trying to create the
    // child.
    app.RunPreview(nullptr);
    app.RunPreview(hwndFromId(0x7777));
    EXPECT_TRUE(app.log.empty());

    app.createPreview = [](HWND) { return nullptr; };
    app.RunPreview(topLevel(true));
    EXPECT_EQ(app.log, Log{"CreatePreviewWindow"});  // no EndPreview
}

TEST_F(PreviewLoop, WaitsForTheParentToShowDrainingOnlyItsMessages) {
    // While the parent is hidden, the loop drains only the parent's messages: 0x400 is seen first
    // and shows the parent, while 0x402 for the other window waits until after the first tick.
    HWND parent = topLevel(false);
    HWND other = topLevel(true);
    app.logMessages = true;
    app.onMessage = [&](const MSG& m) {
        if (m.message == 0x400) ShowWindow(parent, SW_SHOW);
    };
    app.onPreviewTick = [&](int) { ShowWindow(parent, SW_HIDE); };
    PostMessageA(other, 0x402, 0, 0);
    PostMessageA(parent, 0x400, 0, 0);
    app.RunPreview(parent);
    EXPECT_EQ(app.log, (Log{kUser, "CreatePreviewWindow", "TickPreview", kUser2, "EndPreview"}));
    EXPECT_TRUE(contains(windowLog(), "WM_CLOSE"));  // the child is closed when the parent hides
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(PreviewLoop, AParentDestroyedWhileHiddenGetsNoChildAndNoEnd) {
    HWND parent = topLevel(false);
    app.logMessages = true;
    app.onMessage = [&](const MSG& m) {
        if (m.message == 0x400) DestroyWindow(parent);
    };
    PostMessageA(parent, 0x400, 0, 0);
    // Destroying the hidden parent from inside its own message ends the wait, yet creation is
    // still attempted.
    app.RunPreview(parent);
    // The creation is tried and fails on the vanished parent.
    EXPECT_EQ(app.log, (Log{kUser, "CreatePreviewWindow"}));
    EXPECT_EQ(child, nullptr);
}

TEST_F(PreviewLoop, MonitorPowerPausesDrawingUntilTheNextPaint) {
    // For each power value, tick 1 pauses drawing, and timer messages keep the loop passing
    // without ticks. The second timer message posts WM_PAINT, which brings ResumePreview before
    // ticking goes on, and tick 3 hides the parent.
    for (LPARAM power : {LPARAM(2), LPARAM(1), LPARAM(-1)}) {
        RecordingApp run;
        HWND parent = topLevel(true);
        run.createPreview = [this](HWND p) { return child = childOf(p); };
        run.onPreviewTick = [&](int tick) {
            if (tick == 1) {
                PostMessageA(child, WM_SYSCOMMAND, SC_MONITORPOWER, power);
                SetTimer(child, 1, 30, nullptr);  // passes go on meanwhile, without ticks
            }
            if (tick == 3) ShowWindow(parent, SW_HIDE);
        };
        int timerPasses = 0;
        run.onMessage = [&](const MSG& m) {
            if (m.message == WM_TIMER && ++timerPasses == 2) {
                KillTimer(child, 1);
                PostMessageA(child, WM_PAINT, 0, 0);
            }
        };
        run.RunPreview(parent);
        EXPECT_EQ(run.log, (Log{"CreatePreviewWindow", "TickPreview", "ResumePreview", "TickPreview", "TickPreview",
                                "EndPreview"}))
            << power;
    }
}

TEST_F(PreviewLoop, APreviewPausedByLowPowerResumesWhenTheMonitorIsOnAgain) {
    // Power changes injected by the backend pause the preview like the system command. The
    // monitor-on injection on the second timer pass must resume it. If it never resumes, the 50th
    // pass ends the run and the expected log is not met.
    for (bool off : {false, true}) {
        RecordingApp run;
        HWND parent = topLevel(true);
        run.createPreview = [this](HWND p) { return child = childOf(p); };
        run.onPreviewTick = [&](int tick) {
            if (tick == 1) {
                platform::injectInMemoryMonitorPower(off);
                SetTimer(child, 1, 30, nullptr);  // passes go on meanwhile, without ticks
            }
            if (tick == 3) ShowWindow(parent, SW_HIDE);
        };
        int timerPasses = 0;
        run.onMessage = [&](const MSG& m) {
            if (m.message != WM_TIMER) return;
            if (++timerPasses == 2) platform::injectInMemoryMonitorOn();
            // Still paused long after: end the run, so that the log shows it.
            if (timerPasses == 50) ShowWindow(parent, SW_HIDE);
        };
        run.RunPreview(parent);
        EXPECT_EQ(run.log, (Log{"CreatePreviewWindow", "TickPreview", "ResumePreview", "TickPreview", "TickPreview",
                                "EndPreview"}))
            << off;
    }
}

TEST_F(PreviewLoop, EndsWhenAForeignParentVanishesAndIgnoresQuit) {
    // The child goes with the foreign parent, so the loop ends on noticing that, without sending
    // WM_CLOSE.
    HWND parent = platform::createInMemoryForeignWindow(160, 100);
    app.logMessages = true;
    app.onPreviewTick = [&](int tick) {
        // A quit posted to the child is pre-translated but does not stop the ticks; destroying the
        // parent on tick 3 does.
        if (tick == 1) PostMessageA(child, WM_QUIT, 0, 0);
        if (tick == 3) platform::destroyInMemoryForeignWindow(parent);
    };
    app.RunPreview(parent);
    EXPECT_EQ(app.previewTicks, 3);
    EXPECT_TRUE(contains(app.log, kQuit));
    EXPECT_EQ(app.log.back(), "EndPreview");
    EXPECT_FALSE(contains(windowLog(), "WM_CLOSE"));  // the child went with its parent
}

TEST_F(PreviewLoop, ATerminationRequestClosesTheChildAndEndsTheRun) {
    EXPECT_EXIT(
        {
            HWND parent = topLevel(true);
            app.onPreviewTick = [&](int tick) {
                // SIGINT is handled like SIGTERM: the child is closed, the parent survives, and
                // EndPreview comes last.
                if (tick == 2) raise(SIGINT);
            };
            app.RunPreview(parent);
            const bool clean = app.previewTicks == 2 && !IsWindow(child) && IsWindow(parent) &&
                               app.log.back() == "EndPreview";
            std::exit(clean ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
