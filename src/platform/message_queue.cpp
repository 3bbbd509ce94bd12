// The one message queue of the process: posted and input messages in order,
// window timers that become WM_TIMER when due, synchronous sending, and the
// waiting that loops do between frames.
#include <algorithm>
#include <deque>
#include <vector>

#include "platform/clock.h"
#include "platform/window_internal.h"

namespace platform {
namespace {

// A timer of a window, or of the thread when window is null; it is due once elapse milliseconds
// have passed since start.
struct Timer {
    HWND window;
    uintptr_t id;
    int32_t elapse;
    int32_t start;  // the clock reading the current period counts from
};

// Posted and input messages in arrival order; PeekMessageA looks here before it looks at any
// timer.
std::deque<MSG>& queue() {
    static std::deque<MSG> q;
    return q;
}
std::vector<Timer>& timers() {
    static std::vector<Timer> t;
    return t;
}
// Thread timers get their ids by counting up from just above this value, since SetTimer chooses
// such an id itself.
uintptr_t g_nextThreadTimerId = 0x7000;
// True while the last queued message is an entering position, which later
// moves must not replace.
bool g_lastIsEntry = false;

// Climbs only through child windows, at most 64 levels, so a top-level window or a loop in the
// parent links ends the walk; a window counts as its own descendant.
bool isSameOrDescendant(HWND window, HWND ancestor) {
    for (int depth = 0; window && depth < 64; ++depth) {
        if (window == ancestor) return true;
        const detail::WindowRecord* rec = detail::findWindow(window);
        if (!rec || rec->kind != detail::WindowKind::Child) return false;
        window = rec->parent;
    }
    return false;
}

// A null filter window and a 0..0 range each accept anything; otherwise the range is inclusive, so
// 0x200..0x20F accepts both ends.
bool matches(HWND window, UINT message, HWND filter, UINT minMsg, UINT maxMsg) {
    if (filter && !isSameOrDescendant(window, filter)) return false;
    if (minMsg == 0 && maxMsg == 0) return true;
    return message >= minMsg && message <= maxMsg;
}

MSG makeMsg(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = static_cast<DWORD>(detail::nowMillis());
    return m;
}

}  // namespace

namespace detail {

int32_t nowMillis() { return clockMillis(); }

void queueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    queue().push_back(makeMsg(window, message, wParam, lParam));
    g_lastIsEntry = false;
}

// Overwrites an earlier queued message with the same window and message in place, keeping its old
// position, so only one of them is ever queued; otherwise the message is appended.
void queueCoalesced(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (MSG& m : queue()) {
        if (m.hwnd == window && m.message == message) {
            m.wParam = wParam;
            m.lParam = lParam;
            return;
        }
    }
    queueMessage(window, message, wParam, lParam);
}

void queueMouseMove(HWND window, WPARAM wParam, LPARAM lParam) {
    // Only a move that is the last queued message is merged, so moves never overtake other input,
    // and a queued entry position is kept as it is, with the next move queued after it.
    if (!queue().empty() && !g_lastIsEntry) {
        MSG& last = queue().back();
        if (last.hwnd == window && last.message == WM_MOUSEMOVE) {
            last.wParam = wParam;
            last.lParam = lParam;
            return;
        }
    }
    queueMessage(window, WM_MOUSEMOVE, wParam, lParam);
}

void queuePointerEntered(HWND window, WPARAM wParam, LPARAM lParam) {
    queueMessage(window, WM_MOUSEMOVE, wParam, lParam);
    // Set after queueMessage, which clears it.
    g_lastIsEntry = true;
}

bool queueHasMessages() { return !queue().empty(); }

void purgeMessages(HWND window) {
    auto& q = queue();
    // Removes only messages addressed to exactly this window, not those of its children.
    q.erase(std::remove_if(q.begin(), q.end(), [&](const MSG& m) { return m.hwnd == window; }), q.end());
}

void killTimersOf(HWND window) {
    auto& t = timers();
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.window == window; }), t.end());
}

void resetQueue() {
    queue().clear();
    timers().clear();
}

}  // namespace detail

int millisUntilNextTimer() {
    // -1 when no timer exists; otherwise the smallest millisUntilPassed over all timers.
    if (timers().empty()) return -1;
    int32_t now = detail::nowMillis();
    int32_t best = INT32_MAX;
    for (const Timer& t : timers()) best = std::min(best, millisUntilPassed(t.start, now, t.elapse));
    return best;
}

void waitForMessages(int timeoutMs) {
    // Returns at once after a termination request, when the pump leaves messages queued, or when a
    // timer is already due.
    if (terminationRequested()) return;
    detail::native().pumpEvents();
    if (detail::queueHasMessages()) return;
    int timer = millisUntilNextTimer();
    if (timer == 0) return;
    // The wait is cut to the nearest timer: a timeout of 100 with a timer due in 30 waits 30, and
    // so does a timeout of -1 (no limit).
    if (timer > 0 && (timeoutMs < 0 || timer < timeoutMs)) timeoutMs = timer;
    if (timeoutMs == 0) return;
    detail::native().wait(timeoutMs, detail::terminationWakeFd());
    detail::native().pumpEvents();
}

void pumpX11Events() {
    // Pumps only on the X11 path; with a native backend this does nothing.
    if (detail::nativeBackend()) return;
    // Bounded, so that a handler that posts on every message cannot keep
    // the caller's own loop from running.
    MSG msg;
    // Each message removed from the queue is translated and then dispatched, at most 1000 per
    // call.
    for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

int x11ConnectionFd() {
    if (detail::nativeBackend()) return -1;
    return detail::native().connectionFd();
}

}  // namespace platform

using platform::detail::findWindow;

BOOL PeekMessageA(MSG* msg, HWND filter, UINT minMsg, UINT maxMsg, UINT removeFlags) {
    if (!msg) return FALSE;
    // Pumps native events first so that new input is already queued. Queued messages come before
    // timers, and the first match in queue order is returned.
    platform::detail::native().pumpEvents();
    auto& q = platform::queue();
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!platform::matches(it->hwnd, it->message, filter, minMsg, maxMsg)) continue;
        *msg = *it;
        if (removeFlags & PM_REMOVE) q.erase(it);
        return TRUE;
    }
    int32_t now = platform::detail::nowMillis();
    for (platform::Timer& t : platform::timers()) {
        if (!platform::millisPassed(t.start, now, t.elapse) ||
            !platform::matches(t.window, WM_TIMER, filter, minMsg, maxMsg))
            continue;
        *msg = platform::makeMsg(t.window, WM_TIMER, t.id, 0);
        if (removeFlags & PM_REMOVE) t.start = now;
        return TRUE;
    }
    return FALSE;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window posts to the thread; a window must be one of ours.
    if (window && !findWindow(window)) return FALSE;
    platform::detail::queueMessage(window, message, wParam, lParam);
    return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const platform::detail::WindowRecord* rec = findWindow(window);
    if (!rec) return 0;
    WNDPROC proc = rec->proc;
    // Calls the window procedure directly, with no queueing; an unknown window gives 0.
    return proc(window, message, wParam, lParam);
}

BOOL TranslateMessage(const MSG* msg) {
    // Character messages are not produced; report whether it was a key.
    if (!msg) return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: return TRUE;
        default: return FALSE;
    }
}

LRESULT DispatchMessageA(const MSG* msg) {
    // Thread messages (null window) have no procedure to go to, so they are dropped and give 0.
    if (!msg || !msg->hwnd) return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_SYSCOMMAND:
            // The low four bits of the command are masked off before it is compared with SC_CLOSE.
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        default: return 0;
    }
}

uintptr_t SetTimer(HWND window, uintptr_t id, UINT elapseMs, void* callback) {
    if (callback) return 0;  // timer procedures are not supported
    if (window && !findWindow(window)) return 0;
    if (!window) id = ++platform::g_nextThreadTimerId;
    // Clamped to 10..0x7FFFFFFF: 0 becomes 10, and anything above INT32_MAX becomes INT32_MAX.
    int32_t elapse = static_cast<int32_t>(std::max<UINT>(std::min<UINT>(elapseMs, 0x7FFFFFFF), 10));
    int32_t start = platform::detail::nowMillis();
    for (platform::Timer& t : platform::timers()) {
        // A timer with the same window and id is restarted with the new period instead of being
        // added again.
        if (t.window == window && t.id == id) {
            t.elapse = elapse;
            t.start = start;
            return id;
        }
    }
    platform::timers().push_back(platform::Timer{window, id, elapse, start});
    // A window timer returns its id, or 1 when that id is 0; a thread timer returns its fresh id,
    // so each thread call makes a new timer.
    return window ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND window, uintptr_t id) {
    auto& t = platform::timers();
    auto it = std::find_if(t.begin(), t.end(), [&](const platform::Timer& x) {
        // Needs the exact window and id, which for a thread timer is the id SetTimer returned.
        return x.window == window && x.id == id;
    });
    if (it == t.end()) return FALSE;
    t.erase(it);
    return TRUE;
}
