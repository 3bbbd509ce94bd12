// The current WGL context and the size of the window it draws into
// (platform/gl_context_id.h). Windows provides pixel formats, contexts and
// presenting itself (platform/gl_surface.h).
#include "platform/gl_context_id.h"
#include "platform/win32_windows.h"

namespace platform {

const void* currentGlContextHandle() { return wglGetCurrentContext(); }

bool currentDrawableSize(int* width, int* height) {
    if (!wglGetCurrentContext()) return false;
    HDC dc = wglGetCurrentDC();
    HWND window = dc ? WindowFromDC(dc) : nullptr;
    RECT r;
    if (!window || !GetClientRect(window, &r)) return false;
    if (r.right - r.left <= 0 || r.bottom - r.top <= 0) return false;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return true;
}

}  // namespace platform
