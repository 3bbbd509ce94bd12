// The in-memory window backend: windows are plain records, nothing is drawn,
// input and the doings of other programs are injected by the test, and the
// GL surfaces offer the pixel formats a test names and log what was asked of
// them. Installed through the window layer's native backend; X11 otherwise.
#pragma once

#include <vector>

#include "platform/gl_surface.h"
#include "platform/window.h"

namespace platform {

enum class WindowBackend { X11, InMemory };
// Chosen before the first window is made.
void setWindowBackend(WindowBackend backend);
WindowBackend windowBackend();

// The screen size the in-memory backend reports (1920 x 1080 unless set):
// one monitor.
void setInMemoryScreenSize(int width, int height);
// A screen of several monitors: its whole size and the monitors the display
// reports (screen coordinates); the first is the primary one.
void setInMemoryScreen(int width, int height, const std::vector<RECT>& monitors);
// Queues an input message (key, button, mouse move...) as if the user had
// produced it on the window; mouse moves replace a mouse move still queued.
void injectInMemoryInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The monitor going to low power (lowPower) or off, as the X11 backend
// reports it from DPMS: a posted WM_SYSCOMMAND/SC_MONITORPOWER, lParam 1 or 2.
void injectInMemoryMonitorPower(bool off);
// The monitor on again after low power, as the X11 backend reports it: our
// visible windows are asked to paint.
void injectInMemoryMonitorOn();
// A window of another program: exists and is visible until told otherwise.
HWND createInMemoryForeignWindow(int width, int height);
void setInMemoryForeignVisible(HWND window, bool visible);
// The foreign window vanishes, and with it the children we made in it.
void destroyInMemoryForeignWindow(HWND window);
// Forgets every window, class, timer, queued message and set pixel format,
// resets the cursor count and clears the GL log (in-memory backend only).
void resetInMemoryWindows();

// The formats the in-memory device offers, numbered from 1 in this order (by
// default one accelerated format with 32 colour, 24 depth and 64
// accumulation bits), and what was asked of it.
void setFakePixelFormats(const std::vector<PIXELFORMATDESCRIPTOR>& formats);
struct FakeGlLog {
    std::vector<PIXELFORMATDESCRIPTOR> chooseRequests;  // every ChoosePixelFormat on a window
    std::vector<int> setFormats;                        // every format set on a window
    int contextsCreated = 0;
    HGLRC current = nullptr;
    HDC currentDC = nullptr;
    int swaps = 0;
};
const FakeGlLog& fakeGlLog();
void clearFakeGlLog();

}  // namespace platform
