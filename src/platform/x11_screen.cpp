// The monitors of the screen: the primary one through XRandR, and every one
// as XRandR's monitors and Xinerama's heads report them.
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include "platform/x11_internal.h"

namespace platform {
namespace x11 {
namespace {

// Gives the rectangle of the CRTC driving an output, but only when the output is connected, has a
// CRTC and that CRTC has a nonzero size; otherwise it returns false and leaves the out parameters
// untouched, so callers may pass their fallback values in them.
bool crtcRect(Display* d, XRRScreenResources* res, RROutput output, int* x, int* y, int* w, int* h) {
    XRROutputInfo* info = XRRGetOutputInfo(d, res, output);
    if (!info) return false;
    bool found = false;
    if (info->connection == RR_Connected && info->crtc) {
        if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(d, res, info->crtc)) {
            if (crtc->width > 0 && crtc->height > 0) {
                *x = crtc->x;
                *y = crtc->y;
                *w = static_cast<int>(crtc->width);
                *h = static_cast<int>(crtc->height);
                found = true;
            }
            XRRFreeCrtcInfo(crtc);
        }
    }
    // Once the output lookup succeeds, its record and any CRTC record are freed on every path,
    // found or not.
    XRRFreeOutputInfo(info);
    return found;
}

}  // namespace

// Starts from the whole screen at the origin, so each early return below leaves that answer in
// place.
void primaryMonitor(Display* d, int* x, int* y, int* width, int* height) {
    int screen = DefaultScreen(d);
    *x = *y = 0;
    *width = DisplayWidth(d, screen);
    *height = DisplayHeight(d, screen);
    int event, error, major = 0, minor = 0;
    if (!XRRQueryExtension(d, &event, &error) || !XRRQueryVersion(d, &major, &minor)) return;
    // XRRGetScreenResourcesCurrent and XRRGetOutputPrimary need RandR 1.3; older servers keep the
    // whole-screen answer.
    if (major < 1 || (major == 1 && minor < 3)) return;
    Window root = RootWindow(d, screen);
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(d, root);
    if (!res) return;
    // The primary output; without one, the first lit output, preferring the
    // one at the screen's origin.
    RROutput primary = XRRGetOutputPrimary(d, root);
    // crtcRect writes into the outputs only on success, so a primary output that is dark or unset
    // leaves the whole-screen values for the passes below.
    bool found = primary && crtcRect(d, res, primary, x, y, width, height);
    // Pass 0 accepts only an output lit at (0,0); pass 1 takes the first lit output anywhere. For
    // example, with outputs at (1920,0) and (0,0), pass 0 skips the first and picks the second.
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (int i = 0; i < res->noutput && !found; ++i) {
            int cx, cy, cw, ch;
            if (!crtcRect(d, res, res->outputs[i], &cx, &cy, &cw, &ch)) continue;
            if (pass == 0 && (cx != 0 || cy != 0)) continue;
            *x = cx;
            *y = cy;
            *width = cw;
            *height = ch;
            found = true;
        }
    }
    XRRFreeScreenResources(res);
}

std::vector<RECT> randrMonitors(Display* d) {
    std::vector<RECT> monitors;
    int event, error, major = 0, minor = 0;
    if (!XRRQueryExtension(d, &event, &error) || !XRRQueryVersion(d, &major, &minor)) return monitors;
    // XRRGetMonitors needs RandR 1.5; older servers give an empty list.
    if (major < 1 || (major == 1 && minor < 5)) return monitors;
    int count = 0;
    // True asks for the active monitors only.
    XRRMonitorInfo* info = XRRGetMonitors(d, RootWindow(d, DefaultScreen(d)), True, &count);
    if (!info) return monitors;
    // Right and bottom are origin plus size, so they are exclusive edges: x 1920 with width 1280
    // gives left 1920 and right 3200.
    for (int i = 0; i < count; ++i)
        monitors.push_back(RECT{info[i].x, info[i].y, info[i].x + info[i].width, info[i].y + info[i].height});
    XRRFreeMonitors(info);
    return monitors;
}

std::vector<RECT> xineramaHeads(Display* d) {
    std::vector<RECT> heads;
    int event, error;
    // An installed but inactive Xinerama also gives an empty list.
    if (!XineramaQueryExtension(d, &event, &error) || !XineramaIsActive(d)) return heads;
    int count = 0;
    XineramaScreenInfo* info = XineramaQueryScreens(d, &count);
    if (!info) return heads;
    for (int i = 0; i < count; ++i)
        heads.push_back(RECT{info[i].x_org, info[i].y_org, info[i].x_org + info[i].width,
                             info[i].y_org + info[i].height});
    XFree(info);
    return heads;
}

}  // namespace x11
}  // namespace platform
