// The X11 backend against a real X server (Xvfb): windows made and placed,
// X input turned into messages, foreign windows that vanish, focus and
// exposure. A second connection plays the other programs on the desktop.
#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"
#include "support/memory_windows.h"
#include "support/test_host.h"

namespace {

// Messages that reached recordProc from any window of class "X11Rec". SetUp clears them, and some
// tests clear them again before each step.
std::vector<MSG> g_got;

LRESULT recordProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    MSG msg{};
    msg.hwnd = w;
    msg.message = m;
    msg.wParam = wp;
    msg.lParam = lp;
    g_got.push_back(msg);
    return DefWindowProcA(w, m, wp, lp);
}

// The X window behind a handle, for asking the server about it through the second connection.
Window idOf(HWND w) { return static_cast<Window>(idFromHwnd(w)); }

// Focus and real input are shared by everything on one X server, and other
// tests run beside these ones; so this test program runs on an X server of
// its own: before anything else it starts itself again under a private Xvfb
// (scripts/with-xvfb, without DISPLAY), which ends after the program.
bool restartOnPrivateServer() {
    // The variable is set before the exec, so the restarted program runs its tests instead of
    // restarting once more.
    if (std::getenv("FLURRY_PRIVATE_XVFB")) return false;
    char self[4096];
    // readlink writes no terminating NUL, so the length returned builds the string. On failure the
    // tests run on the display they were given.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return false;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    // The script comes first, then this program's path, then the original arguments without
    // argv[0], read as NUL-separated fields from /proc/self/cmdline.
    std::vector<std::string> args{FLURRY_SOURCE_DIR "/scripts/with-xvfb", std::string(self, length)};
    std::string arg;
    bool first = true;
    while (std::getline(cmdline, arg, '\0')) {
        if (!first) args.push_back(arg);
        first = false;
    }
    std::vector<char*> argv;
    // argv points into the strings of args, which stay alive until execv replaces the process.
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    setenv("FLURRY_PRIVATE_XVFB", "1", 1);
    unsetenv("DISPLAY");
    // execv returns only when it fails, and then the tests go on where they are.
    execv(argv[0], argv.data());
    return false;  // not restarted: the tests run on the display given
}
// A namespace-scope initializer, so the restart happens before main and before any test runs.
const bool g_restarted = restartOnPrivateServer();

class X11Windows : public testing::Test {
protected:
    // The backend and the recording class are set once for the whole suite; the result of
    // RegisterClassExA is not checked.
    static void SetUpTestSuite() {
        platform::setWindowBackend(platform::WindowBackend::X11);
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = recordProc;
        wc.lpszClassName = "X11Rec";
        RegisterClassExA(&wc);
    }
    // other is a connection separate from the backend's, playing the other programs.
    // x11ConnectionFd confirms the backend has a connection of its own.
    void SetUp() override {
        other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr) << "needs DISPLAY (run under scripts/with-xvfb)";
        ASSERT_GE(platform::x11ConnectionFd(), 0);
        g_got.clear();
    }
    // Windows left over are destroyed, and a last pump handles the events this causes, so they do
    // not reach the next test's log.
    void TearDown() override {
        for (HWND w : made)
            if (IsWindow(w)) DestroyWindow(w);
        if (other) XCloseDisplay(other);
        pump();
    }
    HWND make(DWORD style, HWND parent, int x, int y, int w, int h, const char* title = "") {
        HWND hwnd = CreateWindowExA(0, "X11Rec", title, style, x, y, w, h, parent, nullptr, nullptr, nullptr);
        made.push_back(hwnd);
        return hwnd;
    }
    // Dispatches until the condition holds or the time is up.
    static bool pumpUntil(const std::function<bool()>& done, int limitMs = 3000) {
        // Uses the program's millisecond clock; a loop runs at least once, even with a limit of 0.
        int32_t end = platform::clockMillis() + limitMs;
        for (;;) {
            pump();
            if (done()) return true;
            if (platform::clockMillis() >= end) return false;
            // Waits up to 50 ms for input, so the loop neither spins nor sleeps past an arriving
            // event.
            platform::waitForMessages(50);
        }
    }
    static void pump() {
        MSG m;
        // Drains everything queued, translating each message before dispatching it.
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    // The first matching message, or null when none arrived.
    static const MSG* find(HWND w, UINT message) {
        for (const MSG& m : g_got)
            if (m.hwnd == w && m.message == message) return &m;
        return nullptr;
    }
    static int count(HWND w, UINT message) {
        int n = 0;
        for (const MSG& m : g_got) n += m.hwnd == w && m.message == message;
        return n;
    }
    // Viewable means mapped with every ancestor mapped, as the server sees it from the second
    // connection.
    bool viewable(Window w) {
        XWindowAttributes a;
        return XGetWindowAttributes(other, w, &a) && a.map_state == IsViewable;
    }
    // A window created by the second connection, so it is foreign to the backend. XSync makes sure
    // it exists on the server before its id is used.
    Window foreignWindow(int w, int h) {
        Window win = XCreateSimpleWindow(other, DefaultRootWindow(other), 10, 10, w, h, 0, 0, 0);
        XMapWindow(other, win);
        XSync(other, False);
        return win;
    }

    Display* other = nullptr;
    std::vector<HWND> made;
};

// The popup should be an override-redirect window at 0,0 the size of the screen, and it should
// take the focus. xdotool then sends a real key "a" and moves the pointer to 300,200, and the key
// arrives with the virtual key 'A'.
TEST_F(X11Windows, FullScreenPopupCoversTheScreenAndTakesTheFocus) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(sw, DisplayWidth(other, DefaultScreen(other)));  // one monitor under Xvfb
    EXPECT_EQ(sh, DisplayHeight(other, DefaultScreen(other)));
    HWND w = make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, sw, sh);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return viewable(idOf(w)); }));
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(other, idOf(w), &a));
    EXPECT_TRUE(a.override_redirect);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.width, sw);
    EXPECT_EQ(a.height, sh);
    ASSERT_TRUE(pumpUntil([&] {
        Window focus;
        int revert;
        XGetInputFocus(other, &focus, &revert);
        return focus == idOf(w);
    }));
    // Real input through the server reaches the focused popup.
    ASSERT_EQ(std::system("xdotool key --clearmodifiers a mousemove 300 200"), 0);
    // Looks for a move exactly at 300,200, since other motion may be reported on the way there.
    auto movedThere = [&] {
        for (const MSG& m : g_got)
            if (m.hwnd == w && m.message == WM_MOUSEMOVE && m.lParam == MAKELPARAM(300, 200)) return true;
        return false;
    };
    ASSERT_TRUE(pumpUntil([&] { return find(w, WM_KEYDOWN) && movedThere(); }));
    EXPECT_EQ(find(w, WM_KEYDOWN)->wParam, WPARAM{'A'});
}

TEST_F(X11Windows, InputEventsBecomeMessages) {
    HWND w = make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 200, 100);
    ASSERT_TRUE(pumpUntil([&] { return viewable(idOf(w)); }));
    // One synthetic X event and the message it must become. detail is a keysym for keys and a
    // button number for buttons.
    struct Case {
        const char* name;
        int type;
        unsigned detail;  // key symbol or button
        unsigned state;
        UINT message;
        WPARAM wParam;  // compared in full
        LPARAM lParam;  // compared when not -1
    };
    // Alt, held as Mod1Mask or pressed alone, gives WM_SYSKEYDOWN. Buttons 4 and 5 give wheel
    // deltas of +120 and -120 in the high word (0xFF88 is -120 in 16 bits), and 7 gives a
    // horizontal step. Button 8 gives XBUTTON1, and Button1Mask held during a right press shows as
    // MK_LBUTTON.
    const Case cases[] = {
        {"letter", KeyPress, XK_a, 0, WM_KEYDOWN, 'A', -1},
        {"lone shift", KeyPress, XK_Shift_L, 0, WM_KEYDOWN, VK_SHIFT, -1},
        {"lone alt", KeyPress, XK_Alt_L, 0, WM_SYSKEYDOWN, VK_MENU, -1},
        {"alt held", KeyPress, XK_x, Mod1Mask, WM_SYSKEYDOWN, 'X', -1},
        {"escape up", KeyRelease, XK_Escape, 0, WM_KEYUP, VK_ESCAPE, -1},
        {"left", ButtonPress, 1, 0, WM_LBUTTONDOWN, 0, MAKELPARAM(12, 34)},
        {"middle", ButtonPress, 2, 0, WM_MBUTTONDOWN, 0, MAKELPARAM(12, 34)},
        {"right", ButtonPress, 3, Button1Mask, WM_RBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34)},
        {"right up", ButtonRelease, 3, 0, WM_RBUTTONUP, 0, MAKELPARAM(12, 34)},
        {"wheel up", ButtonPress, 4, 0, WM_MOUSEWHEEL, WPARAM{120} << 16, -1},
        {"wheel down", ButtonPress, 5, 0, WM_MOUSEWHEEL, WPARAM{0xFF88} << 16, -1},
        {"wheel right", ButtonPress, 7, 0, WM_MOUSEHWHEEL, WPARAM{120} << 16, -1},
        {"back button", ButtonPress, 8, 0, WM_XBUTTONDOWN, WPARAM{XBUTTON1} << 16, MAKELPARAM(12, 34)},
        {"motion", MotionNotify, 0, 0, WM_MOUSEMOVE, 0, MAKELPARAM(12, 34)},
    };
    for (const Case& c : cases) {
        // Zero-initialized, so fields a case does not set are 0. With an event mask of 0,
        // XSendEvent delivers to the client that created the window, here the backend.
        XEvent e{};
        e.xany.type = c.type;
        e.xany.window = idOf(w);
        if (c.type == KeyPress || c.type == KeyRelease) {
            // The keycode comes from the second connection's keyboard mapping, so the backend must
            // turn it back into the same symbol.
            e.xkey.keycode = XKeysymToKeycode(other, c.detail);
            e.xkey.state = c.state;
            e.xkey.root = DefaultRootWindow(other);
        } else if (c.type == MotionNotify) {
            e.xmotion.x = 12;
            e.xmotion.y = 34;
        } else {
            e.xbutton.button = c.detail;
            e.xbutton.state = c.state;
            e.xbutton.x = 12;
            e.xbutton.y = 34;
        }
        // Cleared before each case, so find sees only the message this event produced.
        g_got.clear();
        XSendEvent(other, idOf(w), False, 0, &e);
        XFlush(other);
        ASSERT_TRUE(pumpUntil([&] { return find(w, c.message) != nullptr; })) << c.name;
        const MSG* m = find(w, c.message);
        EXPECT_EQ(m->wParam, c.wParam) << c.name;
        if (c.lParam != -1) {
            EXPECT_EQ(m->lParam, c.lParam) << c.name;
        }
    }
    // Releasing a wheel step produces nothing.
    g_got.clear();
    // A release of button 4 must produce no wheel message. The 200 ms pump with a condition that
    // never holds gives any wrong message time to arrive before the count.
    XEvent e{};
    e.xbutton.type = ButtonRelease;
    e.xbutton.window = idOf(w);
    e.xbutton.button = 4;
    XSendEvent(other, idOf(w), False, 0, &e);
    XFlush(other);
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(count(w, WM_MOUSEWHEEL), 0);
}

// The caption window gets its title, and its size hints fix its width at 400. SetWindowPos sends
// WM_SIZE at once, counted before any pump. The child's screen rectangle is the parent's 100,50
// plus 5,6, giving 105,56.
TEST_F(X11Windows, SizesFollowBothWays) {
    HWND top = make(WS_CAPTION | WS_VISIBLE, nullptr, 100, 50, 400, 300, "Sized");
    HWND child = make(WS_CHILD | WS_VISIBLE, top, 0, 0, 400, 300);
    ASSERT_TRUE(pumpUntil([&] { return viewable(idOf(child)); }));
    char* name = nullptr;
    XFetchName(other, idOf(top), &name);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Sized");
    XFree(name);
    XSizeHints hints;
    long supplied;
    ASSERT_TRUE(XGetWMNormalHints(other, idOf(top), &hints, &supplied));
    EXPECT_EQ(hints.min_width, 400);
    EXPECT_EQ(hints.max_width, 400);

    SetWindowPos(child, nullptr, 5, 6, 120, 80, SWP_NOZORDER);
    EXPECT_EQ(count(child, WM_SIZE), 2);  // at creation and now, at once
    XSync(other, False);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(other, idOf(child), &a));
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(a.width, 120);
    EXPECT_EQ(a.height, 80);
    RECT r;
    ASSERT_TRUE(GetWindowRect(child, &r));
    EXPECT_EQ(r.left, 105);
    EXPECT_EQ(r.top, 56);
    EXPECT_EQ(r.right - r.left, 120);

    // Another client resizes it: WM_SIZE tells the new size.
    g_got.clear();
    // A resize by another client arrives as an X event and becomes a WM_SIZE of 70 x 60, and
    // GetClientRect follows the new size.
    XResizeWindow(other, idOf(child), 70, 60);
    XFlush(other);
    ASSERT_TRUE(pumpUntil([&] { return find(child, WM_SIZE) != nullptr; }));
    EXPECT_EQ(find(child, WM_SIZE)->lParam, MAKELPARAM(70, 60));
    ASSERT_TRUE(GetClientRect(child, &r));
    EXPECT_EQ(r.right, 70);
}

// Mapping the popup exposes it, and the exposure arrives as WM_PAINT. BeginPaint's rectangle
// reaches the full 64-pixel width, and FillRect returns 1 on it.
TEST_F(X11Windows, ExposureBecomesPaint) {
    HWND w = make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 64, 64);
    ASSERT_TRUE(pumpUntil([&] { return find(w, WM_PAINT) != nullptr; }));
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(ps.rcPaint.right, 64);
    EXPECT_EQ(FillRect(dc, &ps.rcPaint, GetStockObject(BLACK_BRUSH)), 1);
    EXPECT_TRUE(EndPaint(w, &ps));
}

// Focus moving to another client's window gives WM_ACTIVATE with wParam 0. Handing the focus back
// and taking it again must not give a second one: the count stays 1.
TEST_F(X11Windows, FocusLostToAnotherClientDeactivatesTheFullScreenPopupOnce) {
    HWND w = make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 300, 300);
    ASSERT_TRUE(pumpUntil([&] {
        Window focus;
        int revert;
        XGetInputFocus(other, &focus, &revert);
        return focus == idOf(w);
    }));
    // Events from gaining the focus are handled first, so the WM_ACTIVATE found afterwards comes
    // from losing it.
    pump();
    Window intruder = foreignWindow(50, 50);
    XSetInputFocus(other, intruder, RevertToParent, CurrentTime);
    XSync(other, False);
    ASSERT_TRUE(pumpUntil([&] { return find(w, WM_ACTIVATE) != nullptr; }));
    EXPECT_EQ(find(w, WM_ACTIVATE)->wParam, WPARAM{0});
    XSetInputFocus(other, idOf(w), RevertToParent, CurrentTime);
    XSetInputFocus(other, intruder, RevertToParent, CurrentTime);
    XSync(other, False);
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(count(w, WM_ACTIVATE), 1);
    XDestroyWindow(other, intruder);
}

// hwndFromId wraps another client's window as a parent. Unmapping it hides both the parent and the
// child but keeps the parent's handle valid. Destroying it invalidates both handles, and the child
// gets exactly one WM_DESTROY and one WM_NCDESTROY.
TEST_F(X11Windows, ChildOfAForeignWindowNoticesItsParentGoing) {
    Window parent = foreignWindow(320, 240);
    HWND hParent = hwndFromId(parent);
    ASSERT_TRUE(IsWindow(hParent));
    RECT r;
    ASSERT_TRUE(GetClientRect(hParent, &r));
    EXPECT_EQ(r.right, 320);
    HWND child = make(WS_CHILD | WS_VISIBLE, hParent, 0, 0, r.right, r.bottom);
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return IsWindowVisible(child) && viewable(idOf(child)); }));

    XUnmapWindow(other, parent);
    XFlush(other);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindowVisible(hParent); }));
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_TRUE(IsWindow(hParent));

    XDestroyWindow(other, parent);
    XFlush(other);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(hParent); }));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(child); }));
    EXPECT_EQ(count(child, WM_DESTROY), 1);
    EXPECT_EQ(count(child, WM_NCDESTROY), 1);
    EXPECT_FALSE(GetClientRect(hParent, &r));
    EXPECT_FALSE(GetWindowRect(hParent, &r));
    EXPECT_FALSE(DestroyWindow(child));
    // A handle that names no window at all.
    EXPECT_FALSE(IsWindow(hwndFromId(0x3FFFFF7)));
    EXPECT_FALSE(IsWindowVisible(hwndFromId(0x3FFFFF7)));
    EXPECT_EQ(make(WS_CHILD | WS_VISIBLE, hwndFromId(0x3FFFFF7), 0, 0, 10, 10), nullptr);
}

// Hiding an ancestor of a foreign parent tells the parent nothing; a fresh
// look every quarter of a second notices it, also across the wrap of the
// clock.
TEST_F(X11Windows, HiddenAncestorOfAForeignParentIsNoticedAcrossTheWrapOfTheClock) {
    // inner lies inside outer, and the backend's child lies inside inner, so unmapping outer sends
    // inner no event of its own. The clock is fixed at INT32_MAX - 100 from the child's creation
    // onward.
    Window outer = foreignWindow(320, 240);
    Window inner = XCreateSimpleWindow(other, outer, 0, 0, 200, 100, 0, 0, 0);
    XMapWindow(other, inner);
    XSync(other, False);
    HWND hInner = hwndFromId(inner);
    int32_t now = INT32_MAX - 100;
    platform::setMillisSource([&] { return now; });
    HWND child = make(WS_CHILD | WS_VISIBLE, hInner, 0, 0, 200, 100);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(IsWindowVisible(hInner));

    XUnmapWindow(other, outer);
    XSync(other, False);
    pump();
    // In 32-bit arithmetic (INT32_MIN + 100) - (INT32_MAX - 100) wraps to 201, below the quarter
    // second, so the earlier answer still holds. INT32_MIN + 149 gives 250, which brings a fresh
    // look.
    now = INT32_MIN + 100;  // 201 ms later: not looked at again yet
    EXPECT_TRUE(IsWindowVisible(hInner));
    now = INT32_MIN + 149;  // 250 ms later
    EXPECT_FALSE(IsWindowVisible(hInner));
    EXPECT_FALSE(IsWindowVisible(child));
    // Back to the real clock, so later tests do not run with time frozen.
    platform::setMillisSource(nullptr);
    XDestroyWindow(other, outer);
    XSync(other, False);
}

// An owned popup carries a transient-for hint naming its owner, places itself in screen
// coordinates, and is destroyed along with its owner.
TEST_F(X11Windows, OwnedPopupIsABorderlessTransientInScreenCoordinates) {
    HWND owner = make(WS_CAPTION | WS_VISIBLE, nullptr, 40, 40, 300, 200, "Owner");
    HWND popup = make(WS_POPUP, owner, 60, 70, 100, 50);
    ASSERT_NE(popup, nullptr);
    Window transientFor = 0;
    ASSERT_TRUE(XGetTransientForHint(other, idOf(popup), &transientFor));
    EXPECT_EQ(transientFor, idOf(owner));
    ShowWindow(popup, SW_SHOW);
    ASSERT_TRUE(pumpUntil([&] { return viewable(idOf(popup)); }));
    // SWP_NOSIZE keeps the width of 100, so the right edge is 80 + 100 = 180.
    SetWindowPos(popup, nullptr, 80, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    XSync(other, False);
    RECT r;
    ASSERT_TRUE(GetWindowRect(popup, &r));
    EXPECT_EQ(r.left, 80);
    EXPECT_EQ(r.top, 90);
    EXPECT_EQ(r.right, 180);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(popup));  // owned windows go with their owner
}

// The peek uses PM_NOREMOVE, so the click stays queued while the loop waits. waitForMessages(5000)
// must wake on the input, well inside 2000 ms, and pumpX11Events then delivers the click to
// recordProc.
TEST_F(X11Windows, WaitWakesForInputAndPumpDispatches) {
    HWND w = make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 50, 50);
    ASSERT_TRUE(pumpUntil([&] { return viewable(idOf(w)); }));
    pump();
    g_got.clear();
    XEvent e{};
    e.xbutton.type = ButtonPress;
    e.xbutton.window = idOf(w);
    e.xbutton.button = 1;
    XSendEvent(other, idOf(w), False, 0, &e);
    XFlush(other);
    int32_t start = platform::clockMillis();
    MSG m;
    while (!PeekMessageA(&m, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE) &&
           platform::clockMillis() - start < 5000) {
        platform::waitForMessages(5000);
    }
    EXPECT_LT(platform::clockMillis() - start, 2000);
    platform::pumpX11Events();
    EXPECT_NE(find(w, WM_LBUTTONDOWN), nullptr);
}

}  // namespace
