/*
 * Runs RunHack against in-memory windows and a controllable clock, and checks where it draws, for
 * how long and with which settings. Each test sets callbacks on a RecordingApp. createPreview
 * makes the child that is drawn into, onPreviewTick stands for a frame and usually ends the run by
 * destroying, hiding or closing a window, and onMessage is handed messages posted during the run.
 * The fixture saves g_options before each test and restores it afterwards, because a run applies
 * its command-line overrides to it. In these tests RunHack returns 0 when its window goes away or
 * a termination request arrives, and 1 when it has nothing to draw into.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"
#include "recording_app.h"
#include "saver/frame_steps.h"
#include "settings/options.h"
#include "shell/hack_mode.h"
#include "support/memory_windows.h"
#include "support/scoped_env.h"
#include "support/test_host.h"

namespace {

// Formats a window's id as 0x-prefixed hexadecimal, the form passed both to --window-id and in
// XSCREENSAVER_WINDOW.
std::string hex(HWND window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(idFromHwnd(window)));
    return text;
}

// A failed parse is reported, but its hack options are still returned so that the test goes on.
HackOptions optionsOf(const std::vector<std::string>& args) {
    const CommandLine line = parseCommandLine(args);
    EXPECT_EQ(line.kind, CommandLineKind::Hack) << line.error;
    return line.hack;
}

struct Size {
    int w, h;
    bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << "x" << s.h; }

// A client rectangle starts at 0,0, so right and bottom are the width and height; the zeroed rect
// gives 0x0 if the call fails.
Size clientSize(HWND window) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(window, &r);
    return Size{r.right, r.bottom};
}

class HackRun : public InMemoryWindows {
protected:
    void SetUp() override {
        InMemoryWindows::SetUp();
        saved_ = g_options;
        app.createPreview = [this](HWND parent) { return child = childOf(parent); };
    }
    void TearDown() override {
        g_options = saved_;
        InMemoryWindows::TearDown();
    }
    RecordingApp app;
    HWND child = nullptr;

private:
    Options saved_;
};

}  // namespace

TEST_F(HackRun, DrawsIntoTheGivenWindowWithTheRunSettingsUntilItVanishes) {
    HWND given = platform::createInMemoryForeignWindow(300, 200);
    g_options.xSpeed = 31;
    bool filled = false;
    int windSeen = -1;
    app.onPreviewTick = [&](int tick) {
        filled = clientSize(child) == Size{300, 200};
        windSeen = g_options.xSpeed;
        if (tick == 3) platform::destroyInMemoryForeignWindow(given);
    };
    // Three ticks run: the given window is destroyed on the third, which ends the run with status
    // 0 and closes the child.
    const int status = RunHack(app, optionsOf({"--window-id", hex(given), "--wind", "77"}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(app.lastPreviewParent, given);
    EXPECT_EQ(app.previewTicks, 3);
    EXPECT_TRUE(filled) << "the child fills the window it is given";
    EXPECT_EQ(windSeen, 77);
    EXPECT_EQ(g_options.xSpeed, 31) << "the run's settings end with it";
    EXPECT_EQ(app.log.back(), "EndPreview");
    EXPECT_FALSE(IsWindow(child));
}

// With --root, and with no window option at all (as MATE's screen saver
// starts a hack, XSCREENSAVER_WINDOW set).
TEST_F(HackRun, RootOrNoWindowOptionDrawsIntoTheWindowXscreensaverNames) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--root"}, std::vector<std::string>{"--wind", "60"}}) {
        SCOPED_TRACE(args[0]);
        HWND given = platform::createInMemoryForeignWindow(320, 240);
        // ScopedEnv sets XSCREENSAVER_WINDOW for this pass only. Both --root and an option list
        // that names no window draw into the window it names.
        ScopedEnv env("XSCREENSAVER_WINDOW", hex(given));
        app.onPreviewTick = [&](int) { platform::destroyInMemoryForeignWindow(given); };
        EXPECT_EQ(RunHack(app, optionsOf(args)), 0);
        EXPECT_EQ(app.lastPreviewParent, given);
    }
}

// The frame routine asks the run how many steps each frame takes: one per
// 10 ms of the clock since the last frame, whatever --delay asks for.
TEST_F(HackRun, TheSnowTakesOneStepPerTenMillisecondsWhateverTheFrameRate) {
    for (const char* delay : {"35000", "0"}) {
        SCOPED_TRACE(delay);
        HWND given = platform::createInMemoryForeignWindow(300, 200);
        int32_t now = 50000;
        platform::setMillisSource([&now] { return now; });
        std::vector<int> steps;
        app.onPreviewTick = [&](int tick) {
            steps.push_back(takeFrameSteps());  // as the frame routine does
            now += 35;
            if (tick == 5) platform::destroyInMemoryForeignWindow(given);
        };
        // app is reused across passes, so its tick count is reset so that tick 5 is counted from
        // this run.
        app.previewTicks = 0;
        // The last frame is set 1000 ms back, yet the first frame takes one step, so time from
        // before the run is not turned into steps. After that, ticks are 35 ms apart and the steps
        // alternate 3 and 4, three and a half per tick on average, for both --delay 35000 and 0.
        LastFrameClock = now - 1000;
        EXPECT_EQ(RunHack(app, optionsOf({"--window-id", hex(given), "--delay", delay})), 0);
        platform::setMillisSource(platform::MillisSource());
        EXPECT_EQ(steps, (std::vector<int>{1, 3, 4, 3, 4}));
        EXPECT_EQ(takeFrameSteps(), 1) << "after the run, one step a frame again";
    }
}

TEST_F(HackRun, FollowsTheSizeOfItsOwnWindowAndEndsWhenItIsClosed) {
    HWND own = nullptr;
    app.createPreview = [&](HWND parent) {
        own = parent;
        return child = childOf(parent);
    };
    std::vector<Size> seen;
    app.onPreviewTick = [&](int tick) {
        seen.push_back(clientSize(child));
        // Resizing the run's own window on the first tick shows in the child's size on the second:
        // 300x200, then 400x250.
        if (tick == 1) SetWindowPos(own, nullptr, 0, 0, 400, 250, 0);
        if (tick == 2) PostMessageA(own, WM_CLOSE, 0, 0);  // the user closes it
    };
    EXPECT_EQ(RunHack(app, optionsOf({"--window", "--geometry", "300x200+5+6"})), 0);
    // WM_CLOSE ends the run before a third tick, so only two sizes are seen.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Size{300, 200}));
    EXPECT_EQ(seen[1], (Size{400, 250}));
    EXPECT_FALSE(IsWindow(own));
}

TEST_F(HackRun, AHiddenWindowPausesTheDrawing) {
    HWND given = platform::createInMemoryForeignWindow(300, 200);
    int hiddenPasses = 0;
    int ticksWhileHidden = 0;
    app.onPreviewTick = [&](int tick) {
        if (tick == 1) {
            platform::setInMemoryForeignVisible(given, false);
            // Hiding the window and posting a message starts the paused stretch. The handler below
            // keeps a message queued until its third pass shows the window again.
            PostMessageA(child, 0x400, 0, 0);
        }
        if (tick == 2) platform::destroyInMemoryForeignWindow(given);
    };
    // Each pass while hidden drains one message and posts the next.
    app.onMessage = [&](const MSG& msg) {
        if (msg.message != 0x400) return;
        // If a message arrives after the tick count has moved past 1, a frame was drawn while the
        // window was hidden.
        if (app.previewTicks != 1) ++ticksWhileHidden;
        if (++hiddenPasses < 3)
            PostMessageA(child, 0x400, 0, 0);
        else
            platform::setInMemoryForeignVisible(given, true);
    };
    EXPECT_EQ(RunHack(app, optionsOf({"--window-id", hex(given)})), 0);
    EXPECT_EQ(hiddenPasses, 3);
    EXPECT_EQ(ticksWhileHidden, 0);
    EXPECT_EQ(app.previewTicks, 2) << "drawing resumes once it shows again";
}

TEST_F(HackRun, DelayKeepsFramesApart) {
    HWND given = platform::createInMemoryForeignWindow(300, 200);
    std::vector<int32_t> at;
    app.onPreviewTick = [&](int tick) {
        at.push_back(platform::clockMillis());
        LastFrameClock = at.back();  // as drawing a frame records it
        if (tick == 4) platform::destroyInMemoryForeignWindow(given);
    };
    EXPECT_EQ(RunHack(app, optionsOf({"--window-id", hex(given), "--delay", "30000"})), 0);
    ASSERT_EQ(at.size(), 4u);
    // --delay 30000 is in microseconds, so frames must be at least 30 ms of clock apart.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 30) << i;
}

TEST_F(HackRun, FramesGoOnAcrossTheWrapOfTheClock) {
    for (int32_t start : {INT32_MAX - 40, INT32_MIN + 20}) {
        SCOPED_TRACE(start);
        // Each pass uses a fresh app, so its tick count starts at zero and the run ends on this
        // pass's fifth tick.
        RecordingApp run;
        run.createPreview = [this](HWND parent) { return child = childOf(parent); };
        HWND given = platform::createInMemoryForeignWindow(300, 200);
        // A clock that moves on by a millisecond whenever it is read.
        uint32_t now = static_cast<uint32_t>(start);
        // now is unsigned, so it wraps without overflow. Each read moves time on by 1 ms, so any
        // waiting on the clock also moves it.
        platform::setMillisSource([&] { return static_cast<int32_t>(now++); });
        LastFrameClock = static_cast<int32_t>(now);
        std::vector<int32_t> at;
        run.onPreviewTick = [&](int tick) {
            at.push_back(platform::clockMillis());
            LastFrameClock = at.back();
            if (tick == 5) platform::destroyInMemoryForeignWindow(given);
        };
        EXPECT_EQ(RunHack(run, optionsOf({"--window-id", hex(given), "--delay", "30000"})), 0);
        platform::setMillisSource(nullptr);
        ASSERT_EQ(at.size(), 5u);
        for (std::size_t i = 1; i < at.size(); ++i) {
            // Across the wrap the forward distance stays small, e.g. from INT32_MAX - 5 to
            // INT32_MIN + 25 is 31 ms, and millisElapsed is expected to give such values.
            const uint32_t gap = platform::millisElapsed(at[i - 1], at[i]);
            EXPECT_GE(gap, 30u) << i;
            EXPECT_LT(gap, 100u) << i;
        }
    }
}

TEST_F(HackRun, NothingToDrawIntoEndsWithStatusOne) {
    {
        SCOPED_TRACE("no such window");
        EXPECT_EQ(RunHack(app, optionsOf({"--window-id", "0x999"})), 1);
    }
    {
        SCOPED_TRACE("an unreadable XSCREENSAVER_WINDOW");
        ScopedEnv env("XSCREENSAVER_WINDOW", "nine");
        EXPECT_EQ(RunHack(app, optionsOf({"--root"})), 1);
    }
    EXPECT_TRUE(app.log.empty()) << "no window was made";
    {
        SCOPED_TRACE("the child cannot be made");
        HWND given = platform::createInMemoryForeignWindow(300, 200);
        app.createPreview = [](HWND) { return nullptr; };
        EXPECT_EQ(RunHack(app, optionsOf({"--window-id", hex(given)})), 1);
        // When createPreview returns null, the run stops with status 1 and no EndPreview is
        // logged.
        EXPECT_EQ(app.log, std::vector<std::string>{"CreatePreviewWindow"});
    }
}

// Last: the termination request stays with the process.
TEST_F(HackRun, ATerminationRequestClosesTheChildAndEndsWithStatusZero) {
    HWND given = platform::createInMemoryForeignWindow(300, 200);
    app.onPreviewTick = [&](int tick) {
        // SIGTERM is raised inside a frame. The run still counts that tick, closes the child with
        // WM_CLOSE and ends with status 0, leaving the given window in place.
        if (tick == 2) raise(SIGTERM);
    };
    EXPECT_EQ(RunHack(app, optionsOf({"--window-id", hex(given), "--no-change"})), 0);
    EXPECT_EQ(app.previewTicks, 2);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_NE(std::find(windowLog().begin(), windowLog().end(), "WM_CLOSE"), windowLog().end());
    EXPECT_EQ(app.log.back(), "EndPreview");
    EXPECT_TRUE(IsWindow(given));
}
