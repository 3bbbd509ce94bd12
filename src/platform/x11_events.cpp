// X events into the messages our window procedures read.
#include <X11/keysym.h>

#include "platform/x11_backend.h"
#include "platform/x11_display.h"
#include "platform/x11_internal.h"

namespace platform {
namespace x11 {
namespace {

// The X button and modifier bits of a pointer event become MK_ flags, with X buttons 1, 2 and 3 as
// left, middle and right. Alt and other modifiers are dropped.
WPARAM mouseKeys(unsigned int state) {
    WPARAM keys = 0;
    if (state & Button1Mask) keys |= MK_LBUTTON;
    if (state & Button2Mask) keys |= MK_MBUTTON;
    if (state & Button3Mask) keys |= MK_RBUTTON;
    if (state & ShiftMask) keys |= MK_SHIFT;
    if (state & ControlMask) keys |= MK_CONTROL;
    return keys;
}

// high goes into bits 16 to 31 as a WORD, keeping two's complement. A delta of -120 with no keys
// gives 0xFF880000.
WPARAM withHighWord(WPARAM low, int high) {
    return (low & 0xFFFF) | (static_cast<WPARAM>(static_cast<WORD>(high)) << 16);
}

bool isAltKey(KeySym sym) {
    return sym == XK_Alt_L || sym == XK_Alt_R || sym == XK_Meta_L || sym == XK_Meta_R;
}

void translateKey(HWND window, const XKeyEvent& e, bool down) {
    KeySym sym = XLookupKeysym(const_cast<XKeyEvent*>(&e), 0);
    // The keysym is read at index 0, unshifted. Alt held (Mod1), an Alt or Meta key itself, or F10
    // all select the WM_SYS variants.
    bool alt = (e.state & Mod1Mask) || isAltKey(sym) || sym == XK_F10;
    UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    // Repeat count 1, the scan code, the context bit for Alt, and for a
    // release the previous-state and transition bits.
    uintptr_t lp = 1 | ((static_cast<uintptr_t>(e.keycode - 8) & 0xFF) << 16);
    // The scan code is the keycode minus 8, masked to one byte, so keycode 38 gives 30 in bits 16
    // to 23.
    if (alt) lp |= uintptr_t{1} << 29;
    if (!down) lp |= (uintptr_t{1} << 30) | (uintptr_t{1} << 31);
    // lp is cut to 32 bits through DWORD before it becomes the LPARAM, so the bits set at 30 and
    // 31 keep their place.
    detail::queueMessage(window, message, virtualKeyFor(sym), static_cast<LPARAM>(static_cast<DWORD>(lp)));
}

void translateButton(HWND window, const XButtonEvent& e, bool down) {
    WPARAM keys = mouseKeys(e.state);
    LPARAM at = MAKELPARAM(e.x, e.y);
    switch (e.button) {
        case Button1: detail::queueMessage(window, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, keys, at); return;
        case Button2: detail::queueMessage(window, down ? WM_MBUTTONDOWN : WM_MBUTTONUP, keys, at); return;
        case Button3: detail::queueMessage(window, down ? WM_RBUTTONDOWN : WM_RBUTTONUP, keys, at); return;
        // Buttons 4 and 5 are the vertical wheel and 6 and 7 the horizontal one. Buttons 4 and 7
        // give the positive delta.
        case 4: case 5: case 6: case 7: {
            if (!down) return;  // a wheel step is one press
            int delta = (e.button == 4 || e.button == 7) ? WHEEL_DELTA : -WHEEL_DELTA;
            UINT message = e.button <= 5 ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
            // Wheel messages carry screen coordinates.
            detail::queueMessage(window, message, withHighWord(keys, delta), MAKELPARAM(e.x_root, e.y_root));
            return;
        }
        default: {
            // Button 8 becomes XBUTTON1. Every other button not handled above becomes XBUTTON2.
            int which = e.button == 8 ? XBUTTON1 : XBUTTON2;
            detail::queueMessage(window, down ? WM_XBUTTONDOWN : WM_XBUTTONUP, withHighWord(keys, which), at);
            return;
        }
    }
}

}  // namespace

void X11Windows::handleFocusOut(Window window, const XFocusChangeEvent& e) {
    auto it = ours_.find(window);
    // Only our full-screen windows report losing focus, and only once they have had focus, at most
    // once per focusLossReported.
    if (it == ours_.end() || !it->second.fullScreen) return;
    if (e.mode == NotifyGrab || e.mode == NotifyUngrab) return;  // a grab is not a change of owner
    if (e.detail == NotifyInferior || e.detail == NotifyPointer) return;
    Ours& state = it->second;
    if (!state.hadFocus || state.focusLossReported) return;
    Window focus = 0;
    int revert;
    // The server is asked where focus went. Values up to PointerRoot (None or the pointer root)
    // never count as ours, while focus moving into any of our own windows is not a loss.
    XGetInputFocus(d_, &focus, &revert);
    if (focus > PointerRoot && isOurs(outerOfDrawable(focus))) return;
    state.focusLossReported = true;
    // WM_ACTIVATE with wParam 0 is queued to announce the deactivation.
    detail::queueMessage(hwndFromId(window), WM_ACTIVATE, 0, 0);
}

void X11Windows::handle(XEvent& event) {
    // The event's window goes through outerOfDrawable before it is turned into a handle, and every
    // isOurs check below uses that result.
    Window w = outerOfDrawable(event.xany.window);
    HWND window = hwndFromId(w);
    switch (event.type) {
        case KeyPress: case KeyRelease:
            if (isOurs(w)) translateKey(window, event.xkey, event.type == KeyPress);
            return;
        case ButtonPress: case ButtonRelease:
            if (isOurs(w)) translateButton(window, event.xbutton, event.type == ButtonPress);
            return;
        case MotionNotify:
            if (isOurs(w)) {
                detail::queueMouseMove(window, mouseKeys(event.xmotion.state),
                                       MAKELPARAM(event.xmotion.x, event.xmotion.y));
            }
            return;
        case EnterNotify:
            // The pointer is over the window now, as the desktop system
            // reports with a move when a window appears under it.
            if (isOurs(w) && event.xcrossing.mode == NotifyNormal) {
                detail::queuePointerEntered(window, mouseKeys(event.xcrossing.state),
                                            MAKELPARAM(event.xcrossing.x, event.xcrossing.y));
            }
            return;
        case Expose:
            // count 0 marks the last Expose of a series, so each series yields one coalesced
            // WM_PAINT.
            if (isOurs(w) && event.xexpose.count == 0) detail::queueCoalesced(window, WM_PAINT, 0, 0);
            return;
        case FocusIn:
            if (isOurs(w) && event.xfocus.mode != NotifyGrab && event.xfocus.mode != NotifyUngrab) {
                // This is what lets handleFocusOut report a later loss. Grab focus does not count.
                ours_[w].hadFocus = true;
            }
            return;
        case FocusOut:
            handleFocusOut(w, event.xfocus);
            return;
        case MapNotify: {
            Window mapped = event.xmap.window;
            // Watched foreign windows are tracked by their own id, before any outer-window
            // mapping.
            if (Watched* watchedWindow = watched(mapped)) watchedWindow->viewable = true;
            auto it = ours_.find(mapped);
            if (it != ours_.end() && it->second.fullScreen) {
                // Override-redirect windows get no focus from a window
                // manager; take it so keys reach the saver.
                ErrorTrap trap;
                XRaiseWindow(d_, mapped);
                XSetInputFocus(d_, mapped, RevertToParent, CurrentTime);
            }
            return;
        }
        case UnmapNotify:
            if (Watched* watchedWindow = watched(event.xunmap.window)) watchedWindow->viewable = false;
            return;
        case DestroyNotify: {
            Window gone = event.xdestroywindow.window;
            auto it = watched_.find(gone);
            // A watched entry is only marked gone, not erased.
            if (it != watched_.end()) it->second.gone = true;
            if (isOurs(gone)) {
                // The entry is erased before nativeWindowGone runs the destruction messages, which
                // never ask the backend to destroy the window.
                ours_.erase(gone);
                detail::nativeWindowGone(hwndFromId(gone));
            }
            return;
        }
        case ConfigureNotify: {
            const XConfigureEvent& c = event.xconfigure;
            // Only the window's own notice counts. A notice of this kind reported to a parent
            // names another window.
            if (c.window != event.xany.window || !isOurs(c.window)) return;
            detail::WindowRecord* rec = detail::findWindow(hwndFromId(c.window));
            if (!rec) return;
            int x = rec->rect.left, y = rec->rect.top;
            // Positions of reparented top-level windows are only meaningful
            // in the window manager's synthetic notices.
            bool managed = rec->kind == detail::WindowKind::Captioned || rec->kind == detail::WindowKind::OwnedPopup;
            // For managed kinds only synthetic notices carry usable positions, so a real notice
            // updates only the size and keeps the recorded x and y.
            if (!managed || c.send_event) {
                x = c.x;
                y = c.y;
            }
            // The GL surface learns the new size before the record is updated and the messages are
            // queued.
            glWindowResized(c.window, c.width, c.height);
            detail::nativeGeometryChanged(rec->hwnd, x, y, c.width, c.height);
            return;
        }
        case ClientMessage:
            // Only the WM_DELETE_WINDOW protocol message becomes WM_CLOSE. Other client messages
            // are ignored.
            if (isOurs(w) && static_cast<Atom>(event.xclient.data.l[0]) == atoms().wmDeleteWindow) {
                detail::queueMessage(window, WM_CLOSE, 0, 0);
            }
            return;
        default:
            return;
    }
}

}  // namespace x11
}  // namespace platform
