// Pixel formats, contexts and presenting on our windows. A device context is
// its window's handle (every window keeps one, as with CS_OWNDC), so that
// GetDC and WindowFromDC are exact inverses.
#include <cstring>
#include <map>
#include <memory>

#include "platform/gl_internal.h"
#include "platform/window_internal.h"

namespace platform {
namespace {

// The format that SetPixelFormat set on each window; a window missing from the map has none, which
// GetPixelFormat reports as 0.
std::map<HWND, int>& formatsSet() {
    static std::map<HWND, int> f;
    return f;
}

// The surfaces of the window backend in force.
detail::GlSurfaces& surfaces() {
    // The surfaces are rebuilt whenever the native backend in force differs from the one they were
    // made for; with no native backend they are the X11 surfaces.
    static std::unique_ptr<detail::GlSurfaces> s;
    static const detail::NativeBackend* made = nullptr;
    if (!s || made != detail::nativeBackend()) {
        made = detail::nativeBackend();
        s.reset(made ? made->makeSurfaces() : detail::makeX11Surfaces());
    }
    return *s;
}

// A DC is accepted only when it maps back to a window that still exists.
HWND windowOf(HDC dc) {
    HWND window = WindowFromDC(dc);
    return window && IsWindow(window) ? window : nullptr;
}

}  // namespace

namespace detail {

void resetSurfaces() {
    // Each window with a format is forgotten by the surfaces before the map is cleared, so the two
    // stay in step.
    for (auto& entry : formatsSet()) surfaces().forget(entry.first);
    formatsSet().clear();
}

void forgetSurface(HWND window) {
    // Only windows that had a format are passed on to the surfaces.
    if (formatsSet().erase(window)) surfaces().forget(window);
}

}  // namespace detail
}  // namespace platform

using platform::windowOf;

// Null for a null or destroyed window; there is no separate DC object to release.
HDC GetDC(HWND window) { return window && IsWindow(window) ? reinterpret_cast<HDC>(window) : nullptr; }

HWND WindowFromDC(HDC dc) { return reinterpret_cast<HWND>(dc); }

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
    HWND window = windowOf(dc);
    if (!request || !window) return 0;
    return platform::surfaces().choose(window, *request);
}

// Returns the count of the window's formats whenever format is in range, and fills out only when
// the caller's buffer holds a full descriptor. For example, with 3 formats, format 2 copies
// formats[1] and returns 3.
int DescribePixelFormat(HDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* out) {
    HWND window = windowOf(dc);
    if (!window) return 0;
    const auto& formats = platform::surfaces().formatsFor(window);
    if (format < 1 || format > static_cast<int>(formats.size())) return 0;
    if (out && size >= sizeof(PIXELFORMATDESCRIPTOR)) *out = formats[format - 1];
    return static_cast<int>(formats.size());
}

// The descriptor argument is ignored; only the format number counts.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    HWND window = windowOf(dc);
    if (!window) return FALSE;
    auto& set = platform::formatsSet();
    auto it = set.find(window);
    // A window's format is set once; asking for the same one again is fine.
    if (it != set.end()) return it->second == format ? TRUE : FALSE;
    const auto& formats = platform::surfaces().formatsFor(window);
    if (format < 1 || format > static_cast<int>(formats.size())) return FALSE;
    // The map is updated only after the surfaces accept the format, so a failed setFormat leaves
    // the window without one and a later call may try again.
    if (!platform::surfaces().setFormat(window, format)) return FALSE;
    set[window] = format;
    return TRUE;
}

int GetPixelFormat(HDC dc) {
    auto it = platform::formatsSet().find(WindowFromDC(dc));
    return it == platform::formatsSet().end() ? 0 : it->second;
}

HGLRC wglCreateContext(HDC dc) {
    HWND window = windowOf(dc);
    // A context can only be made for a window that already has a format.
    if (!window || !GetPixelFormat(dc)) return nullptr;
    return platform::surfaces().createContext(window);
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    // A null context releases the current one and succeeds whatever dc is.
    if (!context) {
        platform::surfaces().makeCurrent(nullptr, nullptr);
        return TRUE;
    }
    HWND window = windowOf(dc);
    if (!window || !GetPixelFormat(dc)) return FALSE;
    return platform::surfaces().makeCurrent(window, context) ? TRUE : FALSE;
}

BOOL SwapBuffers(HDC dc) {
    HWND window = windowOf(dc);
    if (!window || !GetPixelFormat(dc)) return FALSE;
    return platform::surfaces().swap(window) ? TRUE : FALSE;
}
