// The program's window classes: asked for again, a class stays as it was
// first registered, and it comes back after the window table is emptied.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "platform/window_class.h"
#include "support/memory_windows.h"

namespace {

// Two distinct procedures, so the second ensureWindowClass call asks for a class that differs from
// the first.
LRESULT firstProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT secondProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

class WindowClass : public testing::Test {
protected:
    void SetUp() override {
        platform::setWindowBackend(platform::WindowBackend::InMemory);
        platform::resetInMemoryWindows();
    }
    // The table is emptied again at the end, so classes registered here do not reach later tests.
    void TearDown() override { platform::resetInMemoryWindows(); }

    static bool createsWindow(const char* name) {
        HWND w = CreateWindowExA(0, name, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        if (!w) return false;
        DestroyWindow(w);
        return true;
    }
};

// The second call, with another style and procedure, still reports success. The raw
// RegisterClassExA then returns 0 because the name is already taken by the first registration.
TEST_F(WindowClass, IsRegisteredOnceAndStaysAsFirstRegistered) {
    EXPECT_TRUE(platform::ensureWindowClass("FlurrydaleTestClass", CS_OWNDC, firstProc));
    EXPECT_TRUE(platform::ensureWindowClass("FlurrydaleTestClass", CS_HREDRAW, secondProc));
    EXPECT_TRUE(createsWindow("FlurrydaleTestClass"));
    WNDCLASSEXA again{};
    again.cbSize = sizeof again;
    again.lpfnWndProc = secondProc;
    again.lpszClassName = "FlurrydaleTestClass";
    EXPECT_EQ(RegisterClassExA(&again), 0);  // still the first registration
}

// Emptying the table drops the registration and window creation fails. ensureWindowClass must
// register the class again instead of remembering an earlier success.
TEST_F(WindowClass, ComesBackAfterTheTableIsEmptied) {
    ASSERT_TRUE(platform::ensureWindowClass("FlurrydaleTestClass", CS_OWNDC, firstProc));
    platform::resetInMemoryWindows();
    EXPECT_FALSE(createsWindow("FlurrydaleTestClass"));
    EXPECT_TRUE(platform::ensureWindowClass("FlurrydaleTestClass", CS_OWNDC, firstProc));
    EXPECT_TRUE(createsWindow("FlurrydaleTestClass"));
}

// An empty name, a null name and a null procedure are each refused with false.
TEST_F(WindowClass, ABrokenClassIsRefused) {
    EXPECT_FALSE(platform::ensureWindowClass("", CS_OWNDC, firstProc));
    EXPECT_FALSE(platform::ensureWindowClass("FlurrydaleTestClass", CS_OWNDC, nullptr));
    EXPECT_FALSE(platform::ensureWindowClass(nullptr, CS_OWNDC, firstProc));
}

}  // namespace
