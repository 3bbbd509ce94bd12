// The Windows side of the layer's own message-loop helpers (platform/window.h):
// waiting for messages without polling, and the request to end a run that
// Ctrl+C, Ctrl+Break or the closing of a console window makes. Windows
// itself provides the windows, timers and the message queue.
#include <atomic>

#include "platform/window.h"

namespace platform {
namespace {

std::atomic<bool> g_requested{false};
HANDLE g_wake = nullptr;     // set when termination is requested
DWORD g_loopThread = 0;      // the thread whose loop waits for messages

// Runs on a thread of the system's own; it only raises the flag and wakes
// the loop, which then ends the run the way its own end would.
BOOL WINAPI onConsoleControl(DWORD) {
    g_requested = true;
    if (g_wake) SetEvent(g_wake);
    if (g_loopThread) PostThreadMessageA(g_loopThread, WM_NULL, 0, 0);
    return TRUE;
}

}  // namespace

void installTerminationHandler() {
    if (!g_wake) g_wake = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_loopThread = GetCurrentThreadId();
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

bool terminationRequested() { return g_requested; }

void waitForMessages(int timeoutMs) {
    if (terminationRequested()) return;
    const DWORD timeout = timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs);
    // MWMO_INPUTAVAILABLE: messages already in the queue but not yet looked
    // at also end the wait, so a message posted just before never waits out
    // the timeout.
    MsgWaitForMultipleObjectsEx(g_wake ? 1 : 0, g_wake ? &g_wake : nullptr, timeout, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
}

void pumpX11Events() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

int x11ConnectionFd() { return -1; }

// The system's timers: their next due time is not something it tells.
int millisUntilNextTimer() { return -1; }

bool cursorHidden() {
    CURSORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info)) return false;
    return (info.flags & CURSOR_SHOWING) == 0;
}


}  // namespace platform
