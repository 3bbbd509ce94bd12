// Making, placing and asking about X windows for the shared window records.
#include "platform/x11_backend.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/gl_internal.h"
#include "platform/monitor_layout.h"
#include "platform/x11_display.h"
#include "platform/x11_internal.h"

namespace platform {
namespace x11 {
namespace {

// Every window create makes selects these; StructureNotify brings the size, map and destroy
// notices, and Exposure brings the repaints.
const long kEventMask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                        PointerMotionMask | EnterWindowMask | StructureNotifyMask | ExposureMask |
                        FocusChangeMask;

// The window manager hints of the Motif toolkit, which most window managers
// honour: which functions and decorations a window gets.
struct MotifHints {
    // Laid out as the five items of the format-32 Motif hints property; Xlib carries format-32
    // data as longs, so every field is long-sized and the property is written with a count of 5.
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
// Function bits go into functions and decoration bits into decorations, so equal values such as 2
// mean different things in each; flags tells the window manager which of the two fields to read.
enum : unsigned long {
    kMwmFunctions = 1, kMwmDecorations = 2,
    kMwmFuncResize = 2, kMwmFuncMove = 4, kMwmFuncMinimize = 8, kMwmFuncMaximize = 16, kMwmFuncClose = 32,
    kMwmDecorBorder = 2, kMwmDecorResizeH = 4, kMwmDecorTitle = 8, kMwmDecorMenu = 16, kMwmDecorMinimize = 32,
    kMwmDecorMaximize = 64,
};

// How often a watched window of another program is looked at afresh.
const int32_t kForeignCheckMs = 250;

// A captioned window the user may resize (WS_THICKFRAME).
bool resizable(const detail::WindowRecord& rec) { return (rec.style & WS_THICKFRAME) != 0; }

Window idOf(HWND window) { return static_cast<Window>(idFromHwnd(window)); }

}  // namespace

// dpms_ decides whether pollMonitorPower and wait deal with monitor power at all; the GC and
// cursor made here live until the destructor.
X11Windows::X11Windows(Display* display) : d_(display), root_(DefaultRootWindow(display)) {
    dpms_ = monitorPowerAvailable(d_);
    blackGc_ = XCreateGC(d_, root_, 0, nullptr);
    XSetForeground(d_, blackGc_, BlackPixel(d_, DefaultScreen(d_)));
    // A 1x1 depth-1 pixmap cleared to 0 serves as both the shape and the mask of the cursor; a
    // zero mask bit draws nothing, so the pointer becomes invisible.
    Pixmap empty = XCreatePixmap(d_, root_, 1, 1, 1);
    GC clear = XCreateGC(d_, empty, 0, nullptr);
    XSetForeground(d_, clear, 0);
    XFillRectangle(d_, empty, clear, 0, 0, 1, 1);
    XFreeGC(d_, clear);
    XColor black{};
    blankCursor_ = XCreatePixmapCursor(d_, empty, empty, &black, &black, 0, 0);
    XFreePixmap(d_, empty);
}

// glColormap_ exists only once a window has taken the default GL visual; XFlush sends the free
// requests out now.
X11Windows::~X11Windows() {
    if (blankCursor_) XFreeCursor(d_, blankCursor_);
    if (blackGc_) XFreeGC(d_, blackGc_);
    if (glColormap_) XFreeColormap(d_, glColormap_);
    XFlush(d_);
}

// ours_ is filled by create and emptied by destroy, so windows of other programs are never in it.
bool X11Windows::isOurs(Window window) const { return ours_.count(window) != 0; }

// Sends the position and size as both user- and program-given. A captioned window without
// WS_THICKFRAME also gets equal minimum and maximum sizes, which fixes its size: 640x480 gives min
// = max = 640x480. move calls this again so the fixed size follows each change.
void X11Windows::setManagedHints(const detail::WindowRecord& rec, int x, int y, int width, int height) {
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition | PPosition | USSize | PSize;
    hints->x = x;
    hints->y = y;
    hints->width = width;
    hints->height = height;
    if (rec.kind == detail::WindowKind::Captioned && !resizable(rec)) {
        // Not resizable by the user.
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = width;
        hints->min_height = hints->max_height = height;
    }
    XSetWMNormalHints(d_, idOf(rec.hwnd), hints);
    XFree(hints);
}

// The visual is the foreign parent's frame-capable visual when it differs from pixel format 1's.
// Otherwise it is pixel format 1's, with a colormap made on first use. Failing both, it is copied
// from the parent. The window is then given override-redirect, cursor, names and hints as its kind
// needs, and is recorded in ours_.
bool X11Windows::create(detail::WindowRecord& rec) {
    const bool child = rec.kind == detail::WindowKind::Child;
    Window parent = child ? idOf(rec.parent) : root_;
    int width = rec.rect.right - rec.rect.left, height = rec.rect.bottom - rec.rect.top;

    XSetWindowAttributes attrs{};
    unsigned long mask = CWBackPixel | CWBorderPixel | CWEventMask;
    attrs.background_pixel = BlackPixel(d_, DefaultScreen(d_));
    attrs.event_mask = kEventMask;
    int depth = CopyFromParent;
    Visual* visual = CopyFromParent;
    const XVisualInfo* gl = defaultGlVisual();
    XWindowAttributes host{};
    if (child && rec.parentForeign) {
        // Inside a window of another program (an xscreensaver window, a
        // preview), use the visual that program chose where frames can be
        // drawn with it, and its colour map.
        const XVisualInfo* theirs = frameGlVisualOf(parent);
        // All of these are required: both visuals exist, they differ, and the host's attributes
        // and colormap can be read. Clearing gl skips the default-visual block below; a host
        // already on our default visual takes that default path.
        if (theirs && gl && theirs->visualid != gl->visualid && queryForeign(parent, &host) && host.colormap) {
            depth = theirs->depth;
            visual = theirs->visual;
            attrs.colormap = host.colormap;
            mask |= CWColormap;
            gl = nullptr;
        }
    }
    if (gl) {
        // One colormap is shared by every window on the default GL visual and freed in the
        // destructor.
        if (!glColormap_) glColormap_ = XCreateColormap(d_, root_, gl->visual, AllocNone);
        depth = gl->depth;
        visual = gl->visual;
        attrs.colormap = glColormap_;
        mask |= CWColormap;
    }
    // A child of the root window is a top-level window all the same; no
    // window manager is to frame it, since it stands for the desktop itself.
    const bool onRoot = child && parent == root_;
    // Override-redirect keeps the window manager from framing, moving or restacking full-screen
    // popups and windows drawn on the desktop.
    if (rec.kind == detail::WindowKind::FullScreenPopup || onRoot) {
        attrs.override_redirect = True;
        mask |= CWOverrideRedirect;
    }
    // A window made while the pointer is hidden starts hidden, because setCursorHidden only
    // reaches windows already in ours_.
    if (detail::cursorHiddenNow()) {
        attrs.cursor = blankCursor_;
        mask |= CWCursor;
    }
    // Any X error raised by the creation marks the trap, and create then returns false without
    // recording a window.
    ErrorTrap trap;
    Window w = XCreateWindow(d_, parent, rec.rect.left, rec.rect.top, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), 0, depth, InputOutput, visual, mask, &attrs);
    if (trap.failed() || !w) return false;
    // From here rec.hwnd names the new window; idOf and setManagedHints below read it.
    rec.hwnd = hwndFromId(w);
    // Drawn on the desktop: below every other window, like a wallpaper.
    if (onRoot) XLowerWindow(d_, w);

    // Top-level windows get the title both as WM_NAME and as UTF-8 _NET_WM_NAME, plus a class
    // hint. WM_DELETE_WINDOW makes the window manager ask with a client message instead of closing
    // the window itself.
    if (!child) {
        XStoreName(d_, w, rec.title.c_str());
        XChangeProperty(d_, w, atoms().netWmName, atoms().utf8String, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(rec.title.data()),
                        static_cast<int>(rec.title.size()));
        XClassHint* cls = XAllocClassHint();
        cls->res_name = const_cast<char*>("flurrydale");
        cls->res_class = const_cast<char*>("Flurrydale");
        XSetClassHint(d_, w, cls);
        XFree(cls);
        Atom protocols[] = {atoms().wmDeleteWindow};
        XSetWMProtocols(d_, w, protocols, 1);
    }
    if (rec.kind == detail::WindowKind::Captioned || rec.kind == detail::WindowKind::OwnedPopup) {
        setManagedHints(rec, rec.rect.left, rec.rect.top, width, height);
        // The base set is movable and minimisable, with border, title and minimise button. Resize
        // and maximise are added for WS_THICKFRAME, close and the menu for WS_SYSMENU.
        MotifHints motif{kMwmFunctions | kMwmDecorations, kMwmFuncMove | kMwmFuncMinimize,
                         kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMinimize, 0, 0};
        if (resizable(rec)) {
            motif.functions |= kMwmFuncResize | kMwmFuncMaximize;
            motif.decorations |= kMwmDecorResizeH | kMwmDecorMaximize;
        }
        if (rec.style & WS_SYSMENU) {
            motif.functions |= kMwmFuncClose;
            motif.decorations |= kMwmDecorMenu;
        }
        // An owned popup replaces all of that: move only, no decorations, transient for its owner
        // and kept off the taskbar.
        if (rec.kind == detail::WindowKind::OwnedPopup) {
            motif.functions = kMwmFuncMove;
            motif.decorations = 0;
            XSetTransientForHint(d_, w, idOf(rec.parent));
            Atom skip = atoms().netWmStateSkipTaskbar;
            XChangeProperty(d_, w, atoms().netWmState, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&skip), 1);
        }
        // The property's type is the hints atom itself, in format 32 with five items.
        XChangeProperty(d_, w, atoms().motifHints, atoms().motifHints, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&motif), 5);
    }
    // The InputHint flag with input False tells the window manager not to give this window the
    // keyboard focus.
    if (!child && (rec.exStyle & WS_EX_NOACTIVATE)) {
        // The window manager is not to give it the keyboard: it stays with
        // the window that owns it.
        XWMHints* wm = XAllocWMHints();
        wm->flags = InputHint;
        wm->input = False;
        XSetWMHints(d_, w, wm);
        XFree(wm);
    }
    // Only a FullScreenPopup is marked fullScreen.
    Ours state;
    state.fullScreen = rec.kind == detail::WindowKind::FullScreenPopup;
    ours_[w] = state;
    XFlush(d_);
    return true;
}

// The window leaves ours_ before it is destroyed, so a failed destroy never leaves a stale entry.
void X11Windows::destroy(detail::WindowRecord& rec) {
    Window w = idOf(rec.hwnd);
    ours_.erase(w);
    ErrorTrap trap;  // a child may already have gone with a foreign parent
    XDestroyWindow(d_, w);
}

// Children and full-screen popups are only unmapped. Managed top-levels are withdrawn, which also
// sends the root a synthetic UnmapNotify so the window manager drops its frame.
void X11Windows::show(detail::WindowRecord& rec, bool visible) {
    Window w = idOf(rec.hwnd);
    ErrorTrap trap;
    if (visible) {
        XMapWindow(d_, w);
    } else if (rec.kind == detail::WindowKind::Child || rec.kind == detail::WindowKind::FullScreenPopup) {
        XUnmapWindow(d_, w);
    } else {
        XWithdrawWindow(d_, w, DefaultScreen(d_));
    }
}

// The hints are rewritten before the move, so a fixed-size window's min and max allow the new
// size; the GL drawable laid inside then follows it.
void X11Windows::move(detail::WindowRecord& rec, int x, int y, int width, int height) {
    Window w = idOf(rec.hwnd);
    ErrorTrap trap;
    if (rec.kind == detail::WindowKind::Captioned || rec.kind == detail::WindowKind::OwnedPopup) {
        setManagedHints(rec, x, y, width, height);
    }
    XMoveResizeWindow(d_, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    glWindowResized(w, width, height);
}

// Gives where the window's own (0,0) lies in root coordinates, so any frame is left out; an X
// error, such as a window already gone, gives false.
bool X11Windows::clientOrigin(const detail::WindowRecord& rec, POINT* out) {
    ErrorTrap trap;
    int x = 0, y = 0;
    Window childReturn;
    Bool ok = XTranslateCoordinates(d_, idOf(rec.hwnd), root_, 0, 0, &x, &y, &childReturn);
    if (trap.failed() || !ok) return false;
    *out = POINT{x, y};
    return true;
}

// The client origin plus the size held in rec.rect; a captioned window is then grown by
// _NET_FRAME_EXTENTS (left, right, top, bottom). Origin (100,50), size 640x480 and extents
// 2,2,30,2 give (98,20)-(742,532).
bool X11Windows::windowRect(const detail::WindowRecord& rec, RECT* out) {
    POINT origin;
    if (!clientOrigin(rec, &origin)) return false;
    *out = RECT{origin.x, origin.y, origin.x + rec.rect.right - rec.rect.left,
                origin.y + rec.rect.bottom - rec.rect.top};
    if (rec.kind != detail::WindowKind::Captioned) return true;
    // The frame a window manager put around it, as it says.
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    ErrorTrap trap;
    if (XGetWindowProperty(d_, idOf(rec.hwnd), atoms().netFrameExtents, 0, 4, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
        // Xlib hands back format-32 items as an array of long.
        const long* e = reinterpret_cast<const long*>(data);
        out->left -= e[0];
        out->right += e[1];
        out->top -= e[2];
        out->bottom += e[3];
    }
    if (data) XFree(data);
    return true;
}

// Works for any window, ours or another program's; a null id or an X error gives false.
bool X11Windows::queryForeign(Window window, XWindowAttributes* attributes) {
    if (!window) return false;
    ErrorTrap trap;
    Status ok = XGetWindowAttributes(d_, window, attributes);
    return !trap.failed() && ok;
}

// Gives null for windows not being watched. Otherwise the record is refreshed by a server round
// trip at most once every kForeignCheckMs, and a window found gone is never asked about again.
X11Windows::Watched* X11Windows::watched(Window window) {
    auto it = watched_.find(window);
    if (it == watched_.end()) return nullptr;
    Watched& w = it->second;
    // Events keep the state; a fresh look now and then also catches an
    // ancestor being hidden, which sends the window itself nothing.
    int32_t now = detail::nowMillis();
    if (!w.gone && millisPassed(w.checkedAt, now, kForeignCheckMs)) {
        XWindowAttributes a;
        if (queryForeign(window, &a)) {
            w.viewable = a.map_state == IsViewable;
        } else {
            w.gone = true;
        }
        w.checkedAt = now;
    }
    return &w;
}

// StructureNotify on the foreign window brings its map, unmap and destroy events into our event
// stream; the first state is read now, and calling again for the same window keeps the existing
// record.
void X11Windows::watchForeign(HWND window) {
    Window w = idOf(window);
    if (watched_.count(w)) return;
    XWindowAttributes a;
    ErrorTrap trap;
    XSelectInput(d_, w, StructureNotifyMask);
    Watched state;
    state.gone = !queryForeign(w, &a) || trap.failed();
    state.viewable = !state.gone && a.map_state == IsViewable;
    state.checkedAt = detail::nowMillis();
    watched_[w] = state;
}

// These answer from what the events already read have told (and a fresh
// look now and then); they never read events themselves, so that no window
// procedure runs inside a question about a window.
bool X11Windows::foreignExists(HWND window) {
    // A watched window answers from its record; an unwatched one costs a server round trip on
    // every call.
    if (Watched* w = watched(idOf(window))) return !w->gone;
    XWindowAttributes a;
    return queryForeign(idOf(window), &a);
}

bool X11Windows::foreignVisible(HWND window) {
    if (Watched* w = watched(idOf(window))) return !w->gone && w->viewable;
    XWindowAttributes a;
    return queryForeign(idOf(window), &a) && a.map_state == IsViewable;
}

// No watch record is consulted, so each call asks the server afresh.
bool X11Windows::foreignClientSize(HWND window, int* width, int* height) {
    XWindowAttributes a;
    if (!queryForeign(idOf(window), &a)) return false;
    *width = a.width;
    *height = a.height;
    return true;
}

// The size comes from the attributes and the position from a translation to root, so a window that
// vanishes between the two calls gives false.
bool X11Windows::foreignWindowRect(HWND window, RECT* out) {
    XWindowAttributes a;
    if (!queryForeign(idOf(window), &a)) return false;
    ErrorTrap trap;
    int x = 0, y = 0;
    Window childReturn;
    if (!XTranslateCoordinates(d_, idOf(window), root_, 0, 0, &x, &y, &childReturn) || trap.failed()) {
        return false;
    }
    *out = RECT{x, y, x + a.width, y + a.height};
    return true;
}

// Gives the primary monitor's size, whereas wholeScreenSize spans the full X screen.
void X11Windows::screenSize(int* width, int* height) {
    int x, y;
    primaryMonitor(d_, &x, &y, width, height);
}

void X11Windows::wholeScreenSize(int* width, int* height) {
    *width = DisplayWidth(d_, DefaultScreen(d_));
    *height = DisplayHeight(d_, DefaultScreen(d_));
}

// Both lists are fetched afresh on every call and handed, with the whole-screen size, to
// chooseMonitors.
std::vector<RECT> X11Windows::monitors() {
    int w, h;
    wholeScreenSize(&w, &h);
    return chooseMonitors(randrMonitors(d_), xineramaHeads(d_), w, h);
}

POINT X11Windows::primaryOrigin() {
    int x, y, w, h;
    primaryMonitor(d_, &x, &y, &w, &h);
    return POINT{x, y};
}

HWND X11Windows::desktop() { return hwndFromId(root_); }

// Only our windows change; foreign windows keep their own cursors.
void X11Windows::setCursorHidden(bool hidden) {
    ErrorTrap trap;
    for (const auto& entry : ours_) {
        if (hidden) {
            XDefineCursor(d_, entry.first, blankCursor_);
        } else {
            XUndefineCursor(d_, entry.first);
        }
    }
}

// Uses window coordinates with exclusive right and bottom edges, so (10,10)-(110,60) fills 100x50.
void X11Windows::fillRect(HWND window, const RECT& r) {
    ErrorTrap trap;
    XFillRectangle(d_, idOf(window), blackGc_, r.left, r.top, static_cast<unsigned>(r.right - r.left),
                   static_cast<unsigned>(r.bottom - r.top));
}

// A positive level from powerWatch_ posts the monitor's power state and a negative one posts that
// it is on; zero posts nothing.
void X11Windows::pollMonitorPower() {
    int32_t now = detail::nowMillis();
    if (!dpms_ || !powerWatch_.pollDue(now)) return;
    const LPARAM power = powerWatch_.next(monitorPowerLevel(d_));
    if (power > 0) detail::postMonitorPower(power);
    if (power < 0) detail::postMonitorOn();
}

// The handler is installed again on each pump, so our request errors are counted even if other
// code replaced it since.
void X11Windows::pumpEvents() {
    // The errors of our requests arrive as the connection is read: they are
    // ours to count, even after the toolkit has put its handler in place.
    installErrorHandler();
    // All queued events are handled before monitor power is polled.
    while (XPending(d_)) {
        XEvent event;
        XNextEvent(d_, &event);
        handle(event);
    }
    pollMonitorPower();
}

// Flushing first gets the requests made since the last pump to the server before sleeping. Events
// already in Xlib's queue would not wake poll, so they make wait return at once.
void X11Windows::wait(int timeoutMs, int wakeFd) {
    XFlush(d_);
    if (XPending(d_)) return;
    if (dpms_) {
        int untilPoll = powerWatch_.millisUntilPoll(detail::nowMillis());
        // With DPMS the timeout is cut to the next power poll, and a negative (unbounded) timeout
        // is replaced too: a timeout of 1000 with a poll due in 200 waits 200.
        if (timeoutMs < 0 || untilPoll < timeoutMs) timeoutMs = untilPoll;
    }
    pollfd fds[2] = {{ConnectionNumber(d_), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    // A negative wake descriptor is left out. X input, the wake descriptor or the timeout ends the
    // wait, and which one it was is not reported.
    poll(fds, wakeFd >= 0 ? 2 : 1, timeoutMs);
}

int X11Windows::connectionFd() { return ConnectionNumber(d_); }

}  // namespace x11

namespace detail {

NativeWindows* makeNoDisplayWindows();
GlSurfaces* makeNoDisplaySurfaces();

// Without an open X display, the no-display implementation is used instead.
NativeWindows* makeX11Windows() {
    Display* d = x11::display();
    return d ? static_cast<NativeWindows*>(new x11::X11Windows(d)) : makeNoDisplayWindows();
}

}  // namespace detail
}  // namespace platform
