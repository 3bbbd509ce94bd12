/*
 * Gives the desktop's scale relative to 96 dpi, or 1 when the dpi is unknown or outside 48 to 960.
 */
#include "platform/desktop_scale.h"

#ifndef _WIN32
#include <X11/Xlib.h>
#endif

#include <cstdlib>

namespace platform {

#ifndef _WIN32  // Windows: win32_system.cpp
double desktopDpi() {
    // -1 marks not looked up; 0 is cached before trying, so a failed lookup is never retried.
    static double cached = -1;
    if (cached >= 0) return cached;
    cached = 0;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return cached;
    // XGetDefault reads the server's resource database (xrdb), where
    // desktops publish Xft.dpi.
    const char* v = XGetDefault(d, "Xft", "dpi");
    if (v) {
        char* end = nullptr;
        double dpi = std::strtod(v, &end);
        if (end != v && dpi > 0) cached = dpi;
    }
    XCloseDisplay(d);
    return cached;
}
#endif

double scaleFromDpi(double dpi) {
    // !(dpi > 0) also rejects NaN; 144 dpi gives 1.5.
    if (!(dpi > 0) || dpi < 48 || dpi > 960) return 1.0;
    return dpi / 96.0;
}

double desktopScale() { return scaleFromDpi(desktopDpi()); }

}  // namespace platform
