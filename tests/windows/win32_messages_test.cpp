// The Windows side of the layer's own window helpers: window classes kept as
// they are, waiting for messages without polling, the cursor state, and the
// context number and drawable size of a WGL context.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/gl_context_id.h"
#include "platform/system_state.h"
#include "platform/window.h"
#include "platform/window_class.h"

namespace {

// The two procedures do the same thing but have different addresses, so a test can tell from the
// registered class which one was kept.
LRESULT CALLBACK firstProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK secondProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// A visible frameless popup of the given size at the screen's corner; returns null when the class
// is not registered.
HWND makeWindow(const char* cls, int w, int h) {
    return CreateWindowExA(0, cls, "", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

// Classes registered here stay for the rest of the process, so each test uses its own class name;
// the second call still reports success, while the class keeps the style and procedure of the
// first.
TEST(Win32Windows, AClassIsRegisteredOnceAndKeptAsItIs) {
    ASSERT_TRUE(platform::ensureWindowClass("FlurrydaleTestClass", CS_OWNDC, firstProc));
    EXPECT_TRUE(platform::ensureWindowClass("FlurrydaleTestClass", CS_HREDRAW, secondProc));
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "FlurrydaleTestClass", &wc));
    EXPECT_EQ(wc.lpfnWndProc, firstProc);
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_OWNDC));
}

TEST(Win32Windows, AQueuedMessageEndsTheWait) {
    ASSERT_TRUE(platform::ensureWindowClass("FlurrydaleWaitClass", 0, firstProc));
    HWND window = makeWindow("FlurrydaleWaitClass", 10, 10);
    ASSERT_NE(window, nullptr);
    // The queue is emptied first, so the message found after the wait can only be the one posted
    // below.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    // Without the posted message the wait would last ten minutes; with it
    // the wait returns and the message is there to be taken.
    PostMessageA(window, WM_USER + 7, 3, 4);
    platform::waitForMessages(600000);
    // Filtering on the one message number at both bounds picks out exactly the posted message; its
    // wParam of 3 shows it arrived intact, and an ordinary message must not count as a request to
    // end.
    ASSERT_TRUE(PeekMessageA(&msg, window, WM_USER + 7, WM_USER + 7, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(platform::terminationRequested());
    DestroyWindow(window);
}

TEST(Win32Windows, CursorHiddenFollowsTheDisplayCounter) {
    // ShowCursor lowers and raises the display counter by one, and the cursor is hidden while the
    // counter is below zero; the pair leaves the counter as it was for later tests.
    ShowCursor(FALSE);
    EXPECT_TRUE(platform::cursorHidden());
    ShowCursor(TRUE);
    EXPECT_FALSE(platform::cursorHidden());
}

TEST(Win32Gl, ContextNumbersAndDrawableSize) {
    EXPECT_EQ(platform::currentGlContextId(), 0u);
    int w = -1, h = -1;
    EXPECT_FALSE(platform::currentDrawableSize(&w, &h));

    // CS_OWNDC gives the window a lasting device context that keeps the pixel format set below,
    // which can be set only once per window.
    ASSERT_TRUE(platform::ensureWindowClass("FlurrydaleGlClass", CS_OWNDC, firstProc));
    HWND window = makeWindow("FlurrydaleGlClass", 64, 48);
    ASSERT_NE(window, nullptr);
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 24;
    const int format = ChoosePixelFormat(dc, &pfd);
    ASSERT_GT(format, 0);
    ASSERT_TRUE(SetPixelFormat(dc, format, &pfd));
    HGLRC first = wglCreateContext(dc);
    HGLRC second = wglCreateContext(dc);
    ASSERT_TRUE(first && second);

    ASSERT_TRUE(wglMakeCurrent(dc, first));
    const unsigned long firstId = platform::currentGlContextId();
    EXPECT_NE(firstId, 0u);
    EXPECT_EQ(platform::currentGlContextId(), firstId);
    ASSERT_TRUE(platform::currentDrawableSize(&w, &h));
    RECT r;
    GetClientRect(window, &r);
    // The drawable size is checked against the real client area rather than the 64 x 48 passed in.
    EXPECT_EQ(w, r.right);
    EXPECT_EQ(h, r.bottom);

    ASSERT_TRUE(wglMakeCurrent(dc, second));
    const unsigned long secondId = platform::currentGlContextId();
    EXPECT_NE(secondId, 0u);
    EXPECT_NE(secondId, firstId);

    // With no context current the number must go back to 0; the contexts are deleted only after
    // being unbound.
    wglMakeCurrent(nullptr, nullptr);
    EXPECT_EQ(platform::currentGlContextId(), 0u);
    wglDeleteContext(second);
    wglDeleteContext(first);
    ReleaseDC(window, dc);
    DestroyWindow(window);
}
