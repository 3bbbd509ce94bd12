// The message queue on the in-memory backend: posting, filtering, removal,
// dispatch, coalescing, timers, waiting and termination.
#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"
#include "platform/window_internal.h"
#include "support/memory_windows.h"
#include "support/test_host.h"

namespace {

// Every message that reaches CALLBACK_queue, in order. SetUp clears it after creating the windows,
// so only messages caused by the test itself remain.
std::vector<MSG> g_dispatched;
// Equal to WM_USER, the first value free for private messages.
constexpr UINT WM_USER_ECHO = 0x0400;  // answers twice its wParam

LRESULT CALLBACK_queue(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    MSG msg{};
    msg.hwnd = w;
    msg.message = m;
    msg.wParam = wp;
    msg.lParam = lp;
    g_dispatched.push_back(msg);
    // The echo answer lets SendMessageA's result be checked, so 21 gives 42. Every other message
    // goes to DefWindowProcA.
    return m == WM_USER_ECHO ? static_cast<LRESULT>(wp * 2) : DefWindowProcA(w, m, wp, lp);
}

class Queue : public testing::Test {
protected:
    void SetUp() override {
        platform::setWindowBackend(platform::WindowBackend::InMemory);
        // Resetting drops the windows of earlier tests. top has child as its child, and other is
        // unrelated to both.
        platform::resetInMemoryWindows();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = CALLBACK_queue;
        wc.lpszClassName = "Q";
        RegisterClassExA(&wc);
        top = CreateWindowExA(0, "Q", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        child = CreateWindowExA(0, "Q", "", WS_CHILD, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
        other = CreateWindowExA(0, "Q", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        g_dispatched.clear();
    }
    // Removes every message matching the filter and returns their types in queue order; a null
    // window with a 0, 0 range matches everything.
    std::vector<UINT> drain(HWND filter = nullptr, UINT lo = 0, UINT hi = 0) {
        std::vector<UINT> out;
        MSG m;
        while (PeekMessageA(&m, filter, lo, hi, PM_REMOVE)) out.push_back(m.message);
        return out;
    }
    HWND top, child, other;
};

TEST_F(Queue, PeekFiltersByWindowFamilyAndRange) {
    PostMessageA(top, WM_KEYDOWN, 1, 0);
    PostMessageA(other, WM_KEYUP, 2, 0);
    PostMessageA(child, WM_LBUTTONDOWN, 3, 0);
    PostMessageA(nullptr, WM_QUIT, 0, 0);
    MSG m;
    // PM_NOREMOVE shows the oldest message and leaves it queued.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, UINT{WM_KEYDOWN});
    // A window filter also matches its child's messages, but not other's or the thread message
    // posted to no window.
    EXPECT_EQ(drain(top), (std::vector<UINT>{WM_KEYDOWN, WM_LBUTTONDOWN}));
    // A range of WM_QUIT alone removes the thread message.
    EXPECT_EQ(drain(nullptr, WM_QUIT, WM_QUIT), (std::vector<UINT>{WM_QUIT}));
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_KEYUP}));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Queue, PostingToAWindowThatIsNotOursFails) {
    // The handle names none of the windows created here.
    EXPECT_FALSE(PostMessageA(hwndFromId(0xDEAD0), WM_NULL, 0, 0));
    DestroyWindow(other);
    // A destroyed window's handle is refused as well.
    EXPECT_FALSE(PostMessageA(other, WM_NULL, 0, 0));
}

TEST_F(Queue, DestroyingAWindowDropsItsQueuedMessages) {
    PostMessageA(child, WM_KEYDOWN, 0, 0);
    PostMessageA(other, WM_KEYDOWN, 0, 0);
    // Destroying top also destroys child, and child's queued message goes with it, while other's
    // stays.
    DestroyWindow(top);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, other);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Queue, DispatchAndSendReachTheWindowProcedure) {
    // SendMessageA calls the procedure at once, so 21 comes back as 42; for an unknown window it
    // returns 0 without calling anything.
    EXPECT_EQ(SendMessageA(top, WM_USER_ECHO, 21, 0), 42);
    EXPECT_EQ(SendMessageA(hwndFromId(0xDEAD0), WM_USER_ECHO, 21, 0), 0);
    PostMessageA(child, WM_KEYDOWN, 0x41, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(TranslateMessage(&m));
    DispatchMessageA(&m);
    // The two entries are the sent echo and the dispatched key press; TranslateMessage returns
    // true for a key press.
    ASSERT_EQ(g_dispatched.size(), 2u);
    EXPECT_EQ(g_dispatched[1].hwnd, child);
    EXPECT_EQ(g_dispatched[1].wParam, WPARAM{0x41});
    m.hwnd = nullptr;  // thread messages go to no procedure
    EXPECT_EQ(DispatchMessageA(&m), 0);
    EXPECT_EQ(g_dispatched.size(), 2u);
}

TEST_F(Queue, InjectedMouseMovesCoalesceOnlyWhileLast) {
    // Moves coalesce while a move is the last queued input. (1,1) is replaced by (2,2), the key
    // press ends that run, and the move after it stays separate.
    platform::injectInMemoryInput(top, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    platform::injectInMemoryInput(top, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    platform::injectInMemoryInput(top, WM_KEYDOWN, VK_SHIFT, 0);
    platform::injectInMemoryInput(top, WM_MOUSEMOVE, 0, MAKELPARAM(-3, 4));
    std::vector<std::pair<UINT, LPARAM>> got;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) got.emplace_back(m.message, m.lParam);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].second, MAKELPARAM(2, 2));
    EXPECT_EQ(got[1].first, UINT{WM_KEYDOWN});
    // GET_X_LPARAM sign-extends, so the negative x survives the packing.
    EXPECT_EQ(GET_X_LPARAM(got[2].second), -3);
    EXPECT_EQ(GET_Y_LPARAM(got[2].second), 4);
}

// The position where the pointer entered is the saver's first sight of it
// (moves are measured from there): a process that reads its queue late must
// still get it, not only the move that followed.
TEST_F(Queue, TheEnteringPositionIsNeverReplacedByALaterMove) {
    // (7,7) is queued as an ordinary move and (500,500) as the entering position. The move to
    // (520,500) merges into the one to (551,500) but not into the entering position, and the (7,7)
    // move ahead of it is kept too.
    platform::detail::queueMouseMove(top, 0, MAKELPARAM(7, 7));
    platform::detail::queuePointerEntered(top, 0, MAKELPARAM(500, 500));
    platform::injectInMemoryInput(top, WM_MOUSEMOVE, 0, MAKELPARAM(520, 500));
    platform::injectInMemoryInput(top, WM_MOUSEMOVE, 0, MAKELPARAM(551, 500));
    std::vector<LPARAM> got;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) got.push_back(m.lParam);
    EXPECT_EQ(got, (std::vector<LPARAM>{MAKELPARAM(7, 7), MAKELPARAM(500, 500), MAKELPARAM(551, 500)}));
}

TEST_F(Queue, MonitorOnAgainAsksOurVisibleWindowsToPaint) {
    ShowWindow(top, SW_SHOW);
    ShowWindow(child, SW_SHOW);
    // The monitor goes off first and then on again: top gets the power message, and then each
    // visible window is asked to paint.
    platform::injectInMemoryMonitorPower(true);
    platform::injectInMemoryMonitorOn();
    std::vector<std::pair<HWND, UINT>> got;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) got.emplace_back(m.hwnd, m.message);
    // other is hidden: it has nothing on the screen to paint.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {top, WM_SYSCOMMAND}, {top, WM_PAINT}, {child, WM_PAINT}};
    EXPECT_EQ(got, expected);
}

TEST_F(Queue, MonitorPowerGoesToTheFullScreenPopup) {
    HWND owned = CreateWindowExA(0, "Q", "", WS_POPUP, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    ASSERT_NE(owned, nullptr);
    // true and false post lParam 2 and 1, the SC_MONITORPOWER values for off and low power. The
    // first of them reaches top, not the owned popup or other.
    platform::injectInMemoryMonitorPower(true);
    platform::injectInMemoryMonitorPower(false);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, top);
    EXPECT_EQ(m.message, UINT{WM_SYSCOMMAND});
    EXPECT_EQ(m.wParam, WPARAM{SC_MONITORPOWER});
    EXPECT_EQ(m.lParam, 2);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.lParam, 1);
}

// Waits through waitForMessages until a WM_TIMER can be removed.
bool nextTimer(MSG* m, int limitMs) {
    int32_t end = platform::clockMillis() + limitMs;
    while (platform::clockMillis() < end) {
        if (PeekMessageA(m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) return true;
        platform::waitForMessages(end - platform::clockMillis());
    }
    return false;
}

TEST_F(Queue, TimersFireWhenDueOncePerPeriod) {
    int32_t start = platform::clockMillis();
    // A window timer's identifier is the one passed in.
    ASSERT_EQ(SetTimer(top, 5, 20, nullptr), uintptr_t{5});
    MSG m;
    // Nothing is due before the first 20 ms period has passed.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    ASSERT_TRUE(nextTimer(&m, 2000));
    EXPECT_GE(platform::clockMillis() - start, 20);
    EXPECT_EQ(m.hwnd, top);
    EXPECT_EQ(m.wParam, WPARAM{5});
    // Right after firing it is not due again, however late it was taken.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    // Right after firing, the next timer is at least 1 ms away, and with no timer left the value
    // is -1.
    EXPECT_GE(platform::millisUntilNextTimer(), 1);
    EXPECT_TRUE(KillTimer(top, 5));
    EXPECT_FALSE(KillTimer(top, 5));
    EXPECT_EQ(platform::millisUntilNextTimer(), -1);
}

TEST_F(Queue, TimersKeepFiringAcrossTheWrapOfTheClock) {
    // Started at several points before the wrap, each timer fires once per
    // period however the wrap falls within it.
    for (int32_t startedAt : {INT32_MAX - 30, INT32_MAX - 19, INT32_MAX - 5, INT32_MAX}) {
        SCOPED_TRACE(startedAt);
        int32_t now = startedAt;
        // The lambda captures now by reference, so the loop steps the clock by assigning now. The
        // source is reset at the end of each pass, before now goes out of scope.
        platform::setMillisSource([&] { return now; });
        SetTimer(top, 7, 20, nullptr);
        MSG m;
        for (int period = 0; period < 3; ++period) {
            // Unsigned addition wraps without signed overflow. From INT32_MAX - 5, 19 ms on is
            // INT32_MIN + 13, still 1 ms short of the 20 ms period. 1 ms later the timer fires and
            // is 20 ms from due again.
            now = static_cast<int32_t>(static_cast<uint32_t>(now) + 19u);
            EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) << period;
            EXPECT_EQ(platform::millisUntilNextTimer(), 1) << period;
            now = static_cast<int32_t>(static_cast<uint32_t>(now) + 1u);
            EXPECT_TRUE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) << period;
            EXPECT_EQ(platform::millisUntilNextTimer(), 20) << period;
        }
        KillTimer(top, 7);
        platform::setMillisSource(nullptr);
    }
}

TEST_F(Queue, TimersAreFilteredAndDieWithTheirWindow) {
    SetTimer(child, 1, 10, nullptr);
    SetTimer(child, 1, 10, nullptr);  // the same timer again, not a second one
    MSG m;
    ASSERT_TRUE(nextTimer(&m, 2000));
    EXPECT_EQ(m.hwnd, child);
    // A window that is not ours gets no timer, and 0 is returned.
    EXPECT_EQ(SetTimer(hwndFromId(0xDEAD0), 1, 10, nullptr), uintptr_t{0});
    // A timer without a window gets a nonzero identifier of its own, which is then used to kill
    // it.
    uintptr_t threadTimer = SetTimer(nullptr, 0, 10, nullptr);
    EXPECT_NE(threadTimer, uintptr_t{0});
    KillTimer(nullptr, threadTimer);
    // Destroying top takes child and its timer with it; the thread timer was already killed, so no
    // timer remains.
    DestroyWindow(top);
    EXPECT_EQ(platform::millisUntilNextTimer(), -1);
}

TEST_F(Queue, WaitReturnsAtOnceForQueuedMessagesAndAfterTheTimeout) {
    PostMessageA(top, WM_NULL, 0, 0);
    int32_t start = platform::clockMillis();
    // A queued message ends the wait long before the 5000 ms limit.
    platform::waitForMessages(5000);
    EXPECT_LT(platform::clockMillis() - start, 1000);
    drain();
    start = platform::clockMillis();
    // With the queue drained, the wait lasts the full timeout.
    platform::waitForMessages(30);
    EXPECT_GE(platform::clockMillis() - start, 30);
}

TEST(Termination, SignalSetsTheFlagAndWakesWaits) {
    // EXPECT_EXIT runs the body in a child process, so the handler and the termination flag never
    // reach other tests. Exit code 3 means the flag was clear before SIGTERM, set after it, and
    // the wait ended within 1 s.
    EXPECT_EXIT(
        {
            platform::setWindowBackend(platform::WindowBackend::InMemory);
            platform::installTerminationHandler();
            bool before = platform::terminationRequested();
            std::raise(SIGTERM);
            int32_t start = platform::clockMillis();
            platform::waitForMessages(5000);
            bool quick = platform::clockMillis() - start < 1000;
            std::exit(!before && platform::terminationRequested() && quick ? 3 : 1);
        },
        testing::ExitedWithCode(3), "");
}

}  // namespace

namespace {

TEST(MonitorPower, PostsOnEachDropToLowPowerOrOffAndOnTheReturn) {
    platform::detail::MonitorPowerWatch watch;
    struct Step {
        int level;
        LPARAM post;
    };
    // -1 to post: the monitor is on again.
    const Step steps[] = {{0, 0}, {1, 1}, {1, 0}, {2, 2}, {2, 0}, {-1, 0}, {2, 0}, {0, -1}, {0, 0}, {2, 2}, {1, 1}, {0, -1}};
    for (const Step& s : steps) EXPECT_EQ(watch.next(s.level), s.post) << "level " << s.level;
}

TEST(MonitorPower, ReadsTheLevelOnceASecondAcrossTheWrapOfTheClock) {
    // INT32_MIN is the clock just after the wrap, and the other starting points place the wrap
    // within one of the polling seconds.
    for (int32_t first : {INT32_MAX - 999, INT32_MAX - 500, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(first);
        platform::detail::MonitorPowerWatch watch;
        EXPECT_EQ(watch.millisUntilPoll(first), 0);
        EXPECT_TRUE(watch.pollDue(first));  // at once the first time
        int32_t now = first;
        for (int second = 0; second < 3; ++second) {
            // 999 ms after a poll, 1 ms remains. At 1000 ms the poll is due, and the next one is
            // 1000 ms off, measured from this poll.
            now = static_cast<int32_t>(static_cast<uint32_t>(now) + 999u);
            EXPECT_FALSE(watch.pollDue(now)) << second;
            EXPECT_EQ(watch.millisUntilPoll(now), 1) << second;
            now = static_cast<int32_t>(static_cast<uint32_t>(now) + 1u);
            EXPECT_TRUE(watch.pollDue(now)) << second;
            EXPECT_EQ(watch.millisUntilPoll(now), 1000) << second;
        }
    }
}

}  // namespace
