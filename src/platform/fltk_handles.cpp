#include "platform/fltk_handles.h"
#include "platform/window.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

namespace platform {

HWND hwndOfFltkWindow(Fl_Window* window) {
    if (!window || !window->shown()) return nullptr;
    // The toolkit has its own connection: make sure the server knows the
    // window before another connection names it (as an owner, say).
    XSync(fl_display, False);
    return hwndFromId(static_cast<uintptr_t>(fl_xid(window)));
}

void raiseAboveOwner(HWND window) {
    if (!window || !fl_display) return;
    XRaiseWindow(fl_display, static_cast<Window>(idFromHwnd(window)));
    XFlush(fl_display);
}

bool giveKeyboardTo(Fl_Window* window) {
    if (!window || !window->shown() || window->parent() || !fl_display) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(fl_display, fl_xid(window), &a) || a.map_state != IsViewable) return false;
    XSetInputFocus(fl_display, fl_xid(window), RevertToParent, CurrentTime);
    XFlush(fl_display);
    return true;
}

namespace {

struct FrameWatch {
    Fl_Window* window = nullptr;
    Window frame = 0;
    void (*onMoved)(void*) = nullptr;
    void* data = nullptr;
};
FrameWatch g_watch;

// The window manager's frame: the ancestor of the window just below the
// root; the window itself when nobody framed it.
Window frameOf(Window w) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(fl_display, w, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (!parent || parent == root) return w;
        w = parent;
    }
}

void watchFrameOfWindow() {
    if (!g_watch.window || !g_watch.window->shown()) return;
    Window frame = frameOf(fl_xid(g_watch.window));
    if (frame == g_watch.frame) return;
    g_watch.frame = frame;
    // Our own window's moves already reach the toolkit.
    if (frame && frame != fl_xid(g_watch.window)) XSelectInput(fl_display, frame, StructureNotifyMask);
}

int onSystemEvent(void* event, void*) {
    const XEvent& e = *static_cast<XEvent*>(event);
    if (!g_watch.window || !g_watch.window->shown()) return 0;
    const Window own = fl_xid(g_watch.window);
    if ((e.type == ReparentNotify && e.xreparent.window == own) || (e.type == MapNotify && e.xmap.window == own)) {
        watchFrameOfWindow();
    } else if (e.type == ConfigureNotify && g_watch.frame && g_watch.frame != own &&
               e.xconfigure.window == g_watch.frame) {
        g_watch.onMoved(g_watch.data);
    }
    return 0;  // the toolkit sees every event as before
}

}  // namespace

void followFrame(Fl_Window* window, void (*onMoved)(void*), void* data) {
    if (!g_watch.window) Fl::add_system_handler(onSystemEvent, nullptr);
    g_watch = FrameWatch{window, 0, onMoved, data};
    watchFrameOfWindow();
}

void stopFollowingFrame(Fl_Window* window) {
    if (!g_watch.window || g_watch.window != window) return;
    Fl::remove_system_handler(onSystemEvent);
    g_watch = FrameWatch{};
}

bool screenOriginOf(Fl_Window* window, int* x, int* y) {
    if (!window || !window->shown() || !fl_display) return false;
    Window child = 0;
    return XTranslateCoordinates(fl_display, fl_xid(window), RootWindow(fl_display, fl_screen), 0, 0, x, y,
                                 &child) != 0;
}

}  // namespace platform
