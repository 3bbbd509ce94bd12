// The monitors as the saver asks for them: in a window's client coordinates
// or in those of a full-screen popup.
#include <algorithm>
#include <cstdint>

#include "platform/gl_surface.h"
#include "platform/window_internal.h"

namespace {

bool cut(RECT* r, const RECT& by) {
    r->left = std::max(r->left, by.left);
    r->top = std::max(r->top, by.top);
    r->right = std::min(r->right, by.right);
    r->bottom = std::min(r->bottom, by.bottom);
    return r->right > r->left && r->bottom > r->top;
}

}  // namespace

BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data) {
    using platform::detail::native;
    if (!proc) return FALSE;
    // Where the coordinates start, in the whole screen's, and what they
    // are cut to.
    POINT origin{0, 0};
    RECT bounds{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    if (dc) {
        HWND window = WindowFromDC(dc);
        const platform::detail::WindowRecord* rec = platform::detail::findWindow(window);
        if (!rec || !native().clientOrigin(*rec, &origin)) return FALSE;
        bounds = RECT{0, 0, rec->rect.right - rec->rect.left, rec->rect.bottom - rec->rect.top};
    } else {
        origin = native().primaryOrigin();
    }
    const std::vector<RECT> monitors = native().monitors();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        RECT r{monitors[i].left - origin.x, monitors[i].top - origin.y, monitors[i].right - origin.x,
               monitors[i].bottom - origin.y};
        if (!cut(&r, bounds) || (clip && !cut(&r, *clip))) continue;
        HMONITOR handle = reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(i + 1));
        if (!proc(handle, dc, &r, data)) break;
    }
    return TRUE;
}
