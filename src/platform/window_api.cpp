// Creating, destroying, showing, placing and asking about windows. The
// records and messages are the same for both backends; the native side is
// asked through NativeWindows.
#include <algorithm>

#include "platform/window_internal.h"

namespace platform {
namespace detail {
namespace {

// Right and bottom are exclusive, so RECT{10, 20, 110, 70} gives a width of 100 and a height of
// 50.
int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

// Destroys a window and everything that belongs to it, in the order of the
// desktop system: owned popups first; then WM_DESTROY to the window, each
// child's whole destruction, WM_NCDESTROY to the window. The native side is
// destroyed only for the topmost window of the tree (its children go with
// it), and not at all when it has already vanished.
void destroyTree(HWND window, bool nativeToo) {
    WindowRecord* rec = findWindow(window);
    if (!rec || rec->destroying) return;
    // The flag is set before any message goes out. A WM_DESTROY handler that calls DestroyWindow
    // on this window again, or a child's destruction that reaches back here, then returns at the
    // check above instead of recursing.
    rec->destroying = true;

    // ourWindows returns the order by value, so windows destroyed inside the loop do not disturb
    // the iteration. findWindow is asked again for each handle because an earlier destruction may
    // already have removed it.
    for (HWND other : ourWindows()) {
        WindowRecord* o = findWindow(other);
        // Owned popups go through DestroyWindow, so each runs its own whole tree and is destroyed
        // natively.
        if (o && o->kind == WindowKind::OwnedPopup && o->parent == window) DestroyWindow(other);
    }

    SendMessageA(window, WM_DESTROY, 0, 0);
    for (HWND other : ourWindows()) {
        WindowRecord* o = findWindow(other);
        // Children pass nativeToo false, so the backend is never asked to destroy them separately.
        if (o && o->kind == WindowKind::Child && o->parent == window) destroyTree(other, false);
    }
    SendMessageA(window, WM_NCDESTROY, 0, 0);

    // Once WM_NCDESTROY is sent, no timer, queued message or surface state may still name the
    // handle, because it leaves the table below.
    killTimersOf(window);
    purgeMessages(window);
    forgetSurface(window);
    // The record is looked up again because a handler run by the messages above may have erased
    // it, and the old pointer would then be stale.
    rec = findWindow(window);
    if (rec && nativeToo) native().destroy(*rec);
    forgetWindow(window);
}

// A child is visible only if every ancestor is. The check recurses through our own parents until
// it reaches a non-child, and asks the backend once the chain reaches a foreign parent. A parent
// with no record counts as hidden.
bool ancestorsVisible(const WindowRecord& rec) {
    if (rec.kind != WindowKind::Child) return true;
    if (rec.parentForeign) return native().foreignVisible(rec.parent);
    const WindowRecord* parent = findWindow(rec.parent);
    return parent && parent->visible && ancestorsVisible(*parent);
}

}  // namespace

// nativeToo is false here, so the messages run but native().destroy is never called for a window
// the native side has already lost.
void nativeWindowGone(HWND window) { destroyTree(window, false); }

void postMonitorPower(LPARAM lParam) {
    HWND target = nullptr;
    // In creation order, the first full-screen popup that is not being destroyed wins. Otherwise
    // the target ends as the last live window, which is the newest. With no live window the
    // message is queued with a null window.
    for (HWND w : ourWindows()) {
        const WindowRecord* rec = findWindow(w);
        if (!rec || rec->destroying) continue;
        if (rec->kind == WindowKind::FullScreenPopup) {
            target = w;
            break;
        }
        target = w;
    }
    queueMessage(target, WM_SYSCOMMAND, SC_MONITORPOWER, lParam);
}

void postMonitorOn() {
    for (HWND w : ourWindows()) {
        const WindowRecord* rec = findWindow(w);
        // The paint is coalesced, so an already queued WM_PAINT is replaced rather than doubled.
        if (rec && !rec->destroying && IsWindowVisible(w)) queueCoalesced(w, WM_PAINT, 0, 0);
    }
}

void nativeGeometryChanged(HWND window, int x, int y, int w, int h) {
    WindowRecord* rec = findWindow(window);
    if (!rec) return;
    // The comparison uses the old rect before the next line overwrites it. For a rect of {0, 0,
    // 640, 480} and a notice of (0, 0, 800, 600), resized is true and moved is false, so only
    // WM_SIZE with 800×600 is queued.
    bool resized = w != width(rec->rect) || h != height(rec->rect);
    bool moved = x != rec->rect.left || y != rec->rect.top;
    rec->rect = RECT{x, y, x + w, y + h};
    // Coalescing leaves one WM_SIZE and one WM_MOVE carrying the latest values after a burst of
    // notices.
    if (resized) queueCoalesced(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w, h));
    if (moved) queueCoalesced(window, WM_MOVE, 0, MAKELPARAM(x, y));
}

}  // namespace detail
}  // namespace platform

using platform::detail::findWindow;
using platform::detail::native;
using platform::detail::WindowKind;
using platform::detail::WindowRecord;

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param) {
    WindowRecord rec;
    // A null or unregistered class name fails before anything native is made. The class supplies
    // the window procedure and the class style.
    if (!platform::detail::lookUpClass(className, &rec.proc, &rec.classStyle)) return nullptr;
    rec.className = className;
    rec.title = title ? title : "";
    // The window starts hidden. It is shown only after WM_CREATE, WM_SIZE and WM_MOVE, by the
    // ShowWindow call further down, which sets the bit again.
    rec.style = style & ~WS_VISIBLE;
    rec.exStyle = exStyle;
    // WS_CHILD takes precedence over WS_POPUP and needs a parent. A popup with a parent becomes an
    // owned popup, and a window with neither style is captioned.
    if (style & WS_CHILD) {
        if (!parent) return nullptr;
        rec.kind = WindowKind::Child;
    } else if (style & WS_POPUP) {
        rec.kind = parent ? WindowKind::OwnedPopup : WindowKind::FullScreenPopup;
    } else {
        rec.kind = WindowKind::Captioned;
    }
    // The parent must be one of our windows that is not being destroyed, or a foreign window the
    // backend knows. Any other handle fails the creation.
    if (parent) {
        if (const WindowRecord* p = findWindow(parent)) {
            if (p->destroying) return nullptr;
        } else if (native().foreignExists(parent)) {
            rec.parentForeign = true;
        } else {
            return nullptr;
        }
        rec.parent = parent;
    }
    // Sizes below 1 are raised to 1, so 0 by -5 becomes 1 by 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The coordinates of a full-screen popup are relative to the primary monitor. With a primary
    // origin of (1920, 0), an x of 0 becomes 1920 in whole-screen coordinates.
    if (rec.kind == WindowKind::FullScreenPopup) {
        POINT origin = native().primaryOrigin();
        x += origin.x;
        y += origin.y;
    }
    rec.rect = RECT{x, y, x + width, y + height};
    // create fills in rec.hwnd. The record enters the table only after the native window exists.
    if (!native().create(rec)) return nullptr;
    HWND window = rec.hwnd;
    // addWindow copies rec, so from here on the live record is reached only through findWindow.
    platform::detail::addWindow(rec);
    if (rec.parentForeign) native().watchForeign(parent);

    // The fields are in CREATESTRUCTA order. style is the caller's value with WS_VISIBLE still
    // included, while x, y, width and height are the adjusted ones.
    CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x,
                     static_cast<LONG>(style), title, className, exStyle};
    // A WM_CREATE result of -1 cancels creation. The window goes through full destruction and null
    // is returned.
    if (SendMessageA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    // Every later step checks findWindow again, because any handler may have destroyed the window.
    if (!findWindow(window)) return nullptr;  // destroyed while being created
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
    SendMessageA(window, WM_MOVE, 0, MAKELPARAM(x, y));
    if ((style & WS_VISIBLE) && findWindow(window)) ShowWindow(window, SW_SHOW);
    return findWindow(window) ? window : nullptr;
}

BOOL DestroyWindow(HWND window) {
    WindowRecord* rec = findWindow(window);
    // An unknown handle, or one already being destroyed, returns FALSE, so nested calls do
    // nothing.
    if (!rec || rec->destroying) return FALSE;
    // nativeToo is true because this window is the top of its tree.
    platform::detail::destroyTree(window, true);
    return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
    WindowRecord* rec = findWindow(window);
    if (!rec) return FALSE;
    bool was = rec->visible;
    // Every command except SW_HIDE shows the window. The backend is called only when visibility
    // actually changes, and the previous visibility is what gets returned.
    bool want = command != SW_HIDE;
    if (want != was) {
        rec->visible = want;
        if (want) {
            rec->style |= WS_VISIBLE;
        } else {
            rec->style &= ~WS_VISIBLE;
        }
        native().show(*rec, want);
    }
    return was ? TRUE : FALSE;
}

// The insert-after handle is ignored, so the z-order never changes.
BOOL SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* rec = findWindow(window);
    if (!rec) return FALSE;
    RECT old = rec->rect;
    if (flags & SWP_NOMOVE) {
        x = old.left;
        y = old.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = old.right - old.left;
        cy = old.bottom - old.top;
    }
    // Clamping happens after the flags are applied, so a cx of 0 without SWP_NOSIZE becomes 1.
    cx = std::max(cx, 1);
    cy = std::max(cy, 1);
    bool resized = cx != old.right - old.left || cy != old.bottom - old.top;
    bool moved = x != old.left || y != old.top;
    if (resized || moved) {
        // The record is updated before WM_SIZE, so a handler calling GetClientRect already sees
        // the new size.
        native().move(*rec, x, y, cx, cy);
        rec->rect = RECT{x, y, x + cx, y + cy};
        if (resized) SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy));
        // findWindow is checked again because the WM_SIZE handler may have destroyed the window.
        if (moved && findWindow(window)) SendMessageA(window, WM_MOVE, 0, MAKELPARAM(x, y));
    }
    // Show is applied before hide, so passing both flags leaves the window hidden.
    if (flags & SWP_SHOWWINDOW) ShowWindow(window, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
    return TRUE;
}

int GetSystemMetrics(int index) {
    int w = 0, h = 0;
    switch (index) {
        case SM_CXSCREEN:
        case SM_CYSCREEN:
            // One backend call yields both axes, and the index selects which one to return.
            native().screenSize(&w, &h);
            return index == SM_CXSCREEN ? w : h;
        // The whole screen in the coordinates in which the primary monitor
        // starts at 0, 0.
        case SM_XVIRTUALSCREEN: return -native().primaryOrigin().x;
        case SM_YVIRTUALSCREEN: return -native().primaryOrigin().y;
        case SM_CXVIRTUALSCREEN:
        case SM_CYVIRTUALSCREEN:
            native().wholeScreenSize(&w, &h);
            return index == SM_CXVIRTUALSCREEN ? w : h;
        case SM_CMONITORS: return static_cast<int>(native().monitors().size());
        // Any index not handled above returns 0.
        default: return 0;
    }
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (!rect) return FALSE;
    if (const WindowRecord* rec = findWindow(window)) {
        *rect = RECT{0, 0, rec->rect.right - rec->rect.left, rec->rect.bottom - rec->rect.top};
        return TRUE;
    }
    int w = 0, h = 0;
    if (!native().foreignClientSize(window, &w, &h)) return FALSE;
    *rect = RECT{0, 0, w, h};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (!rect) return FALSE;
    // Even for our own windows the whole rect, frame included, comes from the backend, because the
    // record holds only the client area.
    if (const WindowRecord* rec = findWindow(window)) return native().windowRect(*rec, rect) ? TRUE : FALSE;
    return native().foreignWindowRect(window, rect) ? TRUE : FALSE;
}

BOOL IsWindow(HWND window) {
    if (!window) return FALSE;
    if (findWindow(window)) return TRUE;
    return native().foreignExists(window) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    if (const WindowRecord* rec = findWindow(window)) {
        return rec->visible && platform::detail::ancestorsVisible(*rec) ? TRUE : FALSE;
    }
    // A null handle is never visible. Otherwise a foreign window's visibility is the backend's
    // answer alone.
    return window && native().foreignVisible(window) ? TRUE : FALSE;
}
