// Windows and their message queue, over a native backend: X11 unless
// another is installed (window_internal.h). Handles of X11 windows carry the
// X window id, so a foreign window named by its id is usable as it stands.
#pragma once

#include "platform/win_types.h"

#ifndef _WIN32
// Windows declares these itself (platform/win_types.h).
struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const char* lpszMenuName;
    const char* lpszClassName;
    HICON hIconSm;
};
typedef WORD ATOM;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

#define IDC_ARROW (reinterpret_cast<const char*>(static_cast<uintptr_t>(32512)))
#define IDC_HAND (reinterpret_cast<const char*>(static_cast<uintptr_t>(32649)))
enum : int { BLACK_BRUSH = 4 };

// What WM_CREATE carries in lParam.
struct CREATESTRUCTA {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    const char* lpszName;
    const char* lpszClass;
    DWORD dwExStyle;
};

// Further flags and values of the window and input messages.
enum : UINT { SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80 };
enum : WPARAM { SIZE_RESTORED = 0 };
enum : WPARAM {
    MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8, MK_MBUTTON = 0x10,
    MK_XBUTTON1 = 0x20, MK_XBUTTON2 = 0x40,
};
enum : int { WHEEL_DELTA = 120, XBUTTON1 = 1, XBUTTON2 = 2 };
inline int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return static_cast<int16_t>(HIWORD(w)); }

HINSTANCE GetModuleHandleA(const char* name);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
ATOM RegisterClassExA(const WNDCLASSEXA* wc);

// Supported: WS_POPUP without parent (the full-screen popup: an
// override-redirect window placed relative to the primary monitor, which
// takes the input focus when mapped), WS_POPUP with a parent (a borderless
// top-level window owned by it, placed in screen coordinates), WS_CHILD with
// a parent (ours or a foreign X window), and WS_CAPTION (a managed top-level
// window with a title, not resizable, without a close button where the window
// manager allows). WM_CREATE is sent during the call (lParam: CREATESTRUCTA;
// -1 from it fails the creation), then WM_SIZE with the client size and
// WM_MOVE; a WS_VISIBLE window is shown last. Our windows carry a GLX-capable
// visual (that of pixel format 1) so that SetPixelFormat works on them.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param);
BOOL DestroyWindow(HWND window);  // sends WM_DESTROY, then WM_NCDESTROY
BOOL ShowWindow(HWND window, int command);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// SM_CXSCREEN, SM_CYSCREEN: the primary monitor's size (XRandR). The
// virtual screen (SM_X/YVIRTUALSCREEN, SM_CX/CYVIRTUALSCREEN) is the whole X
// screen, every monitor, in the coordinates of a full-screen popup: the
// primary monitor starts at 0, 0. SM_CMONITORS: how many monitors it has.
int GetSystemMetrics(int index);
// Calls proc for each monitor, in order, until it returns FALSE. With a
// window's device context the rectangle is in the window's client
// coordinates, cut to its client area (monitors it does not show are left
// out); without one it is in full-screen popup coordinates. clip, when
// given, cuts the rectangles further (in the same coordinates). The
// monitors are those of platform::arrangeMonitors: XRandR's monitors or
// Xinerama's heads, whichever covers more of the screen, else the screen.
typedef BOOL (*MONITORENUMPROC)(HMONITOR monitor, HDC dc, RECT* rect, LPARAM data);
BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);  // screen coordinates
BOOL IsWindow(HWND window);                   // foreign windows too; never fatal
BOOL IsWindowVisible(HWND window);
int ShowCursor(BOOL show);  // display counter; the cursor is hidden while below 0
// Posts WM_TIMER (wParam the id) every elapseMs (at least 10) on the clock of
// platform::clockMillis; one per due period, never a backlog. A null window
// gets a fresh id. Setting an existing id again restarts it.
uintptr_t SetTimer(HWND window, uintptr_t id, UINT elapseMs, void* callback /* must be null */);
BOOL KillTimer(HWND window, uintptr_t id);
HWND GetDesktopWindow();

BOOL PeekMessageA(MSG* msg, HWND filter, UINT minMsg, UINT maxMsg, UINT removeFlags);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
HBRUSH GetStockObject(int object);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
#endif  // _WIN32

#ifdef _WIN32
// The stock objects of Windows come as HGDIOBJ; a stock brush fills as it is.
inline int FillRect(HDC dc, const RECT* rect, HGDIOBJ brush) {
    return ::FillRect(dc, rect, static_cast<HBRUSH>(brush));
}
#endif

namespace platform {

// Blocks until a message is queued, the X connection has input, termination
// was requested, or timeoutMs has passed. Loops call it between frames so
// that the processor is free while nothing is due.
void waitForMessages(int timeoutMs);

// SIGTERM and SIGINT set a flag (and wake waitForMessages) instead of ending
// the process, so runs can close their windows and end with status 0; no
// blocked call keeps them waiting. SIGPIPE is ignored: output to a closed
// pipe fails without ending the process.
void installTerminationHandler();
bool terminationRequested();

// Does what PeekMessageA does for the X11 connection (read its events and
// turn them into messages), then removes and dispatches every queued message
// and due timer. For the FLTK dialog, which watches x11ConnectionFd() with
// Fl::add_fd and calls this from its own loop.
void pumpX11Events();
// The X connection's file descriptor (opened on first use); -1 without a
// display or with another backend.
int x11ConnectionFd();
// Milliseconds until the next of our timers is due (0 when one is due now),
// -1 when there is none. For loops that wait on something else.
int millisUntilNextTimer();

// Whether the cursor is hidden on our windows (ShowCursor count below 0).
bool cursorHidden();

// Puts one of our top-level windows on top of its siblings. Where no window
// manager keeps owned windows above their owner, a dialog calls this after
// the toolkit may have raised the dialog itself (a click on it).
void raiseAboveOwner(HWND window);

}  // namespace platform
