// Which WGL context is current and the size of the window it draws into
// (platform/gl_context_id.h). Windows provides pixel formats, contexts and
// presenting itself (platform/gl_surface.h).
#include <map>

#include "platform/gl_context_id.h"
#include "platform/win32_windows.h"

namespace platform {
namespace {

struct Ids {
    std::map<const void*, unsigned long> byContext;
    unsigned long last = 0;
};

Ids& ids() {
    static Ids* all = new Ids;  // kept to the end: contexts outlive statics
    return *all;
}

}  // namespace

unsigned long currentGlContextId() {
    const void* context = wglGetCurrentContext();
    if (!context) return 0;
    Ids& all = ids();
    auto it = all.byContext.find(context);
    if (it != all.byContext.end()) return it->second;
    const unsigned long id = ++all.last;
    all.byContext.emplace(context, id);
    return id;
}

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

void forgetGlContext(const void* context) { ids().byContext.erase(context); }

}  // namespace platform
