/*
 * Checks the program's password verification and password change against test provider libraries
 * linked into a temporary library folder, on a system that reports a non-NT platform. The
 * answering provider gets onVerify and onChange through its exported setter; they write into the
 * ProviderState that g_state points at, and onVerify hands back queued answers. The fixture keeps
 * its own dlopen reference, so the callbacks stay set while the program loads and frees the
 * library. providerFreed drops that reference and then asks with RTLD_NOLOAD whether the program
 * still holds one.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/library.h"
#include "platform/system_state.h"
#include "platform/window.h"
#include "recording_app.h"
#include "support/memory_windows.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

// The signatures the exported setter is cast to; onVerify and onChange below must match them
// exactly.
typedef int (*VerifyCallback)(void* window);
typedef unsigned (*ChangeCallback)(const char* provider, void* parent, unsigned reserved1, unsigned reserved2);
typedef void (*SetCallbacks)(VerifyCallback, ChangeCallback);

// What the provider saw and what it answers next.
struct ProviderState {
    // verifyWindows and cursorCountsDuringVerify gain one entry for each verify call; answers is
    // consumed front first.
    std::vector<HWND> verifyWindows;
    std::vector<int> cursorCountsDuringVerify;
    std::deque<int> answers;
    std::vector<std::string> changes;
    bool flagDuringChange = false;
};
// Set only between SetUp and TearDown, and the callbacks dereference it without a check, so they
// may only run inside a test.
ProviderState* g_state = nullptr;

// ShowCursor returns the counter after its change, so showing and hiding again reads it without
// altering it: with a counter of -1, ShowCursor(TRUE) returns 0, giving -1.
int cursorCount() {
    const int count = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    return count;
}

int onVerify(void* window) {
    g_state->verifyWindows.push_back(static_cast<HWND>(window));
    g_state->cursorCountsDuringVerify.push_back(cursorCount());
    // With no answer queued, the provider answers 0, which is a refusal.
    if (g_state->answers.empty()) return 0;
    int a = g_state->answers.front();
    g_state->answers.pop_front();
    return a;
}

unsigned onChange(const char* provider, void* parent, unsigned r1, unsigned r2) {
    // One string per change, for example "SCRSAVE <desktop id> 0 0", and the flag is sampled while
    // the change runs.
    g_state->changes.push_back(std::string(provider) + " " + std::to_string(idFromHwnd(static_cast<HWND>(parent))) +
                               " " + std::to_string(r1) + " " + std::to_string(r2));
    g_state->flagDuringChange = platform::screenSaverRunning();
    return 0;
}

bool loaded(const std::string& path) {
    // RTLD_NOLOAD never loads; it returns a handle only if the library is already resident and
    // raises its count, hence the immediate dlclose.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

}  // namespace

// A library folder whose "PASSWORD.CPL" and "MPR.DLL" are the test's
// providers, on a system that reports itself as not NT-based.
class Providers : public InMemoryWindows {
protected:
    void SetUp() override {
        InMemoryWindows::SetUp();
        // Library lookups go to the temporary folder, and the non-NT report is the case in which
        // the providers are consulted.
        g_state = &state;
        platform::setLibraryFolder(folder.path());
        platform::setReportedPlatformId(VER_PLATFORM_WIN32_WINDOWS);
    }
    void TearDown() override {
        // The test's reference goes first, then the NT report and the empty library folder are put
        // back for the tests that follow.
        if (handle) dlclose(handle);
        platform::setReportedPlatformId(VER_PLATFORM_WIN32_NT);
        platform::setLibraryFolder("");
        g_state = nullptr;
        InMemoryWindows::TearDown();
    }
    // Installs the answering provider under name and keeps it loaded, so
    // the callbacks stay set between the program's loads and frees.
    std::string install(const char* name) {
        const std::string path = folder.file(name);
        EXPECT_EQ(symlink(FLURRY_TEST_PROVIDER, path.c_str()), 0);
        // Only the first install opens the library and sets the callbacks; later installs just add
        // the link.
        if (!handle) {
            handle = dlopen(path.c_str(), RTLD_NOW);
            auto set = reinterpret_cast<SetCallbacks>(dlsym(handle, "testProviderSetCallbacks"));
            EXPECT_NE(set, nullptr);
            if (set) set(onVerify, onChange);
        }
        return path;
    }
    std::string installEmpty(const char* name) {
        const std::string path = folder.file(name);
        EXPECT_EQ(symlink(FLURRY_EMPTY_PROVIDER, path.c_str()), 0);
        return path;
    }
    // Drops the test's own reference; true when the program freed its own.
    bool providerFreed(const std::string& path) {
        // Once the test's reference is gone, the library stays resident only while the program
        // still holds one.
        dlclose(handle);
        handle = nullptr;
        return !loaded(path);
    }

    TempDir folder;
    ProviderState state;
    void* handle = nullptr;
    RecordingApp app;
};

TEST_F(Providers, NTBasedSystemsAcceptWithoutAsking) {
    install("PASSWORD.CPL");
    platform::setReportedPlatformId(VER_PLATFORM_WIN32_NT);
    // On NT the verify succeeds and the provider is never called.
    EXPECT_TRUE(app.VerifyPassword(hwndFromId(0x42)));
    EXPECT_TRUE(state.verifyWindows.empty());
}

TEST_F(Providers, TheProviderDecidesWithThePointerShownMeanwhile) {
    const std::string path = install("PASSWORD.CPL");
    ShowCursor(FALSE);  // hidden, as during a full-screen run
    const int before = cursorCount();
    // Only an answer of exactly 1 is accepted: 1, 0, 2 and -1 give true, false, false, false.
    state.answers = {1, 0, 2, -1};
    const bool results[] = {true, false, false, false};
    for (bool expected : results) EXPECT_EQ(app.VerifyPassword(hwndFromId(0x42)), expected);
    EXPECT_EQ(state.verifyWindows, std::vector<HWND>(4, hwndFromId(0x42)));
    // Each verify ran with the pointer counter one above its hidden value, and the counter is back
    // to that value afterwards.
    EXPECT_EQ(state.cursorCountsDuringVerify, std::vector<int>(4, before + 1));
    EXPECT_EQ(cursorCount(), before);
    EXPECT_TRUE(providerFreed(path));
}

TEST_F(Providers, AMissingProviderOrEntryRefusesWithoutAnyBox) {
    MessageBoxRecorder boxes;
    EXPECT_EQ(app.CheckPassword(nullptr), PasswordCheck::NoProvider);
    EXPECT_FALSE(app.VerifyPassword(nullptr));

    // A library without the expected entry is loaded, rejected and freed, still without a box.
    const std::string path = installEmpty("PASSWORD.CPL");
    EXPECT_EQ(app.CheckPassword(nullptr), PasswordCheck::NoProvider);
    EXPECT_FALSE(loaded(path));  // freed again
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(Providers, ThePasswordChangeRunsTheProvidersDialogWithTheFlagSet) {
    const std::string path = install("MPR.DLL");
    app.InitInstance("/a 1234");
    // Even with the parent id 1234 on the command line, the change gets the desktop window as
    // parent and the reserved values 0 and 0.
    EXPECT_EQ(state.changes, std::vector<std::string>{"SCRSAVE " + std::to_string(idFromHwnd(GetDesktopWindow())) +
                                                      " 0 0"});
    EXPECT_TRUE(state.flagDuringChange);
    EXPECT_FALSE(platform::screenSaverRunning());
    EXPECT_TRUE(app.log.empty());
    EXPECT_TRUE(providerFreed(path));
}

TEST_F(Providers, APasswordChangeWithoutTheEntryDoesNothing) {
    const std::string path = installEmpty("MPR.DLL");
    MessageBoxRecorder boxes;
    // Without the entry there is no call, no box and no flag left set.
    app.InitInstance("-a");
    EXPECT_FALSE(loaded(path));
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_FALSE(platform::screenSaverRunning());
}

TEST_F(Providers, AFullScreenRunAsksUntilThePasswordIsGivenTickingInBetween) {
    install("PASSWORD.CPL");
    HWND window = nullptr;
    app.createFullScreen = [&] { return window = popup(); };
    app.onFullScreenTick = [&](int tick) {
        if (tick == 2) DestroyWindow(window);
    };
    // The window goes on tick 2, yet the run keeps going until the third verify answers 1; all
    // three verifies got that window's handle.
    state.answers = {0, 0, 1};
    app.RunFullScreen();
    EXPECT_EQ(state.verifyWindows, std::vector<HWND>(3, window));
    EXPECT_EQ(app.log, (std::vector<std::string>{"CreateFullScreenWindow", "TickFullScreen", "TickFullScreen",
                                                 "TickFullScreen", "TickFullScreen", "EndFullScreen"}));
}

TEST_F(Providers, AFullScreenRunWithoutAnyProviderEndsInsteadOfAskingForever) {
    HWND window = nullptr;
    app.createFullScreen = [&] { return window = popup(); };
    app.onFullScreenTick = [&](int tick) {
        if (tick == 1) DestroyWindow(window);
        // With no provider every verify refuses, so the run must end once the window goes on tick
        // 1; the guard fails the test if it keeps asking.
        if (tick > 100) FAIL() << "still asking";
    };
    app.RunFullScreen();
    EXPECT_EQ(app.fullScreenTicks, 1);
    EXPECT_EQ(app.log.back(), "EndFullScreen");
}
