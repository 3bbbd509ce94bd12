/*
 * Builds a dialog's windows and wires them to the dialogs: a modal top-level dialog, or a page
 * shown as a child dialog over a tab control in another dialog. build creates the window from the
 * template, wraps each control the system created in a Win32Control indexed like the template's
 * entries, and then places everything in the dialogs' own pixel units. dialogProc finds the frame
 * through the window's DWLP_USER slot and hands each message to handle, which passes it on to the
 * control the message concerns or to the FrameSink. Modal frames run their own message loop, in
 * which an optional hook and the sink's key handler see messages before the dialog manager does.
 */
#include "dialog_win32/win32_frame.h"

#include <commctrl.h>

#include "dialog_win32/dialog_template_win32.h"
#include "dialog_win32/win32_bitmap.h"
#include "dialog_win32/win32_text.h"

namespace dlg {

namespace {

// Set by setModalLoopHook; when present it sees every message of every modal loop first.
PreTranslateHook* g_hook = nullptr;

bool isKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

}  // namespace

void setModalLoopHook(PreTranslateHook* hook) { g_hook = hook; }

std::unique_ptr<Win32Frame> Win32Frame::modal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                              FrameSink& sink) {
    std::unique_ptr<Win32Frame> frame(new Win32Frame(sink, true));
    // A failed build leaves no frame; the unique_ptr's destructor frees the partial one.
    if (!frame->build(dialog, units, nullptr)) return nullptr;
    // The client area in pixels of the dialogs' own units, whatever font
    // metrics the system derived its dialog units from.
    RECT r{0, 0, units.x(dialog.cx), units.y(dialog.cy)};
    // The window is sized so that its client area matches the dialogs' units, frame and caption
    // added around it.
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(frame->hwnd_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(frame->hwnd_, GWL_EXSTYLE)));
    const int w = r.right - r.left, h = r.bottom - r.top;
    int x = 0, y = 0;
    if (dialog.style & res::CenterOnScreen) {
        RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // The window is centred on the work area: a 1920-pixel-wide work area starting at 0 and a
        // 600-pixel window give x = (1920 - 600) / 2 = 660.
        x = work.left + (work.right - work.left - w) / 2;
        y = work.top + (work.bottom - work.top - h) / 2;
    } else {
        RECT now{};
        GetWindowRect(frame->hwnd_, &now);
        // Otherwise the window keeps the position the system gave it and only takes the new size.
        x = now.left, y = now.top;
    }
    SetWindowPos(frame->hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    return frame;
}

std::unique_ptr<Win32Frame> Win32Frame::page(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                             Win32Control& tabs, FrameSink& sink) {
    if (tabs.kind() != res::ControlKind::TabControl) return nullptr;
    std::unique_ptr<Win32Frame> frame(new Win32Frame(sink, false));
    frame->tabs_ = tabs.hwnd();
    // A page is created as a child of the tab control's parent, with move placing it over the tab
    // control.
    if (!frame->build(dialog, units, GetParent(tabs.hwnd()))) return nullptr;
    SetWindowPos(frame->hwnd_, HWND_TOP, 0, 0, units.x(dialog.cx), units.y(dialog.cy), SWP_NOACTIVATE);
    frame->move(0, 0, units.x(dialog.cx), units.y(dialog.cy));
    return frame;
}

bool Win32Frame::build(const res::DialogTemplate& dialog, const res::DialogUnits& units, HWND parent) {
    std::vector<WORD> bytes = buildDialogTemplate(dialog);
    // This frame reaches the dialog procedure as the WM_INITDIALOG parameter; messages before that
    // find no frame and get the default handling.
    hwnd_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                       parent, &Win32Frame::dialogProc, reinterpret_cast<LPARAM>(this));
    if (!hwnd_) return false;
    // The wrappers are kept by template index; any entry whose window GetDlgItem cannot find stays
    // null.
    controls_.resize(dialog.controls.size());
    for (std::size_t i = 0; i < dialog.controls.size(); ++i)
        if (HWND c = GetDlgItem(hwnd_, dialogItemId(dialog, i)))
            controls_[i].reset(new Win32Control(dialog.controls[i], c, sink_));
    placeControls(dialog, units);
    return true;
}

// Every control at its rectangle in the dialogs' own pixel units; pictures
// carry their bitmap, a picture without a size takes the bitmap's.
void Win32Frame::placeControls(const res::DialogTemplate& dialog, const res::DialogUnits& units) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        Win32Control* c = controls_[i].get();
        if (!c) continue;
        const res::ControlTemplate& t = dialog.controls[i];
        res::PixelRect r = units.rect(t.x, t.y, t.cx, t.cy);
        if (t.kind == res::ControlKind::Picture) {
            HBITMAP bitmap = createBuiltInBitmap(t.bitmap, units.scale());
            if (bitmap) {
                // The frame owns every bitmap it creates and deletes them in its destructor, after
                // the statics that show them are gone.
                bitmaps_.push_back(bitmap);
                SendMessageW(c->hwnd(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
                BITMAP info{};
                GetObjectW(bitmap, sizeof(info), &info);
                if (t.cx == 0 && t.cy == 0) r.w = info.bmWidth, r.h = info.bmHeight;
            }
        }
        if (t.kind == res::ControlKind::CheckListBox)
            SendMessageW(c->hwnd(), LB_SETITEMHEIGHT, 0, units.y(10));
        SetWindowPos(c->hwnd(), nullptr, r.x, r.y, r.w, r.h, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

Win32Frame::~Win32Frame() {
    // The wrappers go first, while the windows still exist, so each can restore its list procedure
    // and leave the registry.
    controls_.clear();
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    for (HBITMAP b : bitmaps_) DeleteObject(b);
}

Control* Win32Frame::control(std::size_t index) const {
    return index < controls_.size() ? controls_[index].get() : nullptr;
}

Control* Win32Frame::focusedControl() const {
    HWND focus = GetFocus();
    HWND top = hwnd();
    // hwnd() is the root window, so for a page focus anywhere in its dialog counts, not only
    // within the page.
    return focus && top && IsChild(top, focus) ? Win32Control::of(focus) : nullptr;
}

bool Win32Frame::controlScreenRect(const Control& control, RECT* rect) const {
    auto* c = dynamic_cast<const Win32Control*>(&control);
    if (!c || !rect || !hwnd_ || !IsChild(hwnd_, c->hwnd())) return false;
    return GetWindowRect(c->hwnd(), rect) != FALSE;
}

// For a page this is the dialog that holds it, not the page's own window.
HWND Win32Frame::hwnd() const { return hwnd_ ? GetAncestor(hwnd_, GA_ROOT) : nullptr; }

void Win32Frame::setTitle(const std::string& title) {
    // Only a modal frame has a caption; a page ignores titles.
    if (modal_ && hwnd_) SetWindowTextW(hwnd_, wideFromUtf8(title).c_str());
}

void Win32Frame::show(bool on) {
    // Only pages are shown or hidden here; a modal frame uses openModal and closeModal.
    if (!modal_ && hwnd_) ShowWindow(hwnd_, on ? SW_SHOWNA : SW_HIDE);
}

// Its own state, as on the other toolkits: a page shown in a hidden dialog
// counts as shown.
bool Win32Frame::visible() const { return hwnd_ && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE); }

void Win32Frame::move(int x, int y, int width, int height) {
    if (modal_ || !hwnd_) return;
    // The page lies in the dialog, over the tab control, whose client
    // coordinates the dialogs place it in.
    POINT at{x, y};
    // The offset is taken in the tab control's client coordinates and mapped into the dialog's
    // client area, where the page window lives.
    MapWindowPoints(tabs_, GetParent(hwnd_), &at, 1);
    SetWindowPos(hwnd_, HWND_TOP, at.x, at.y, width, height, SWP_NOACTIVATE);
}

void Win32Frame::openModal() {
    if (modal_ && hwnd_) ShowWindow(hwnd_, SW_SHOW);
}

void Win32Frame::takeKeyboard() {
    if (modal_ && hwnd_) SetForegroundWindow(hwnd_);
}

void Win32Frame::deliver(MSG& msg) {
    // Order matters: the hook, then the sink's key handler for keys within this frame, then the
    // dialog manager's navigation, and normal dispatch only for what nobody took.
    if (g_hook && *g_hook && (*g_hook)(msg)) return;
    // The loop takes messages for every window of the thread, so only keys aimed at this frame or
    // its children reach the sink.
    if (isKeyMessage(msg.message) && (msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd))) {
        const bool pressed = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        if (sink_->frameKey(static_cast<int>(msg.wParam), pressed)) return;
    }
    if (IsDialogMessageW(hwnd_, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void Win32Frame::runModalLoop(const std::function<bool()>& goOn) {
    if (!modal_) return;
    while (hwnd_ && IsWindow(hwnd_) && goOn()) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // WM_QUIT is posted again so that an outer loop sees it and ends as well.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            deliver(msg);
            // goOn is checked after each message, since handling one can end the dialog.
            if (!goOn()) return;
        }
        // Bounded, so that goOn sees a termination request when nothing
        // else wakes the loop.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 250, QS_ALLINPUT);
    }
}

void Win32Frame::closeModal() {
    // The window is only hidden; it lives until the frame is destroyed.
    if (modal_ && hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

INT_PTR CALLBACK Win32Frame::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The frame pointer given to CreateDialogIndirectParamW is stored where every later
        // message can find it.
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE;  // the dialogs give the focus themselves
    }
    auto* self = reinterpret_cast<Win32Frame*>(GetWindowLongPtrW(window, DWLP_USER));
    return self ? self->handle(message, wParam, lParam) : FALSE;
}

INT_PTR Win32Frame::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            HWND from = reinterpret_cast<HWND>(lParam);
            const int id = LOWORD(wParam);
            if (!from) {
                // The dialog manager's own: the close box and its keys.
                if (id == IDOK || id == IDCANCEL) sink_->notify(id, BN_CLICKED);
            } else if (Win32Control* c = Win32Control::of(from)) {
                // The notification code is in the high word of wParam, and the control id in the
                // low word.
                c->onCommand(HIWORD(wParam));
            }
            return TRUE;
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            Win32Control* c = header ? Win32Control::of(header->hwndFrom) : nullptr;
            if (!c) return FALSE;
            // A dialog procedure returns a message's result through DWLP_MSGRESULT; the TRUE
            // return only says the message was handled.
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, c->onNotify(static_cast<int>(header->code)));
            return TRUE;
        }
        case WM_HSCROLL:
            if (Win32Control* c = Win32Control::of(reinterpret_cast<HWND>(lParam))) c->onScroll(LOWORD(wParam));
            return TRUE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            Win32Control* c = item ? Win32Control::of(item->hwndItem) : nullptr;
            if (!c) return FALSE;
            c->drawItem(*item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: {
            Win32Control* c = Win32Control::of(reinterpret_cast<HWND>(lParam));
            COLORREF color = 0;
            if (!c || !c->textColor(&color)) return FALSE;
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, color);
            // The background is the dialog face colour, and the returned brush paints the rest of
            // the static.
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_SETCURSOR: {
            // For WM_SETCURSOR, wParam is the window under the mouse; controls without the hand
            // cursor fall back to the default handling.
            Win32Control* c = Win32Control::of(reinterpret_cast<HWND>(wParam));
            if (!c || !c->handCursor()) return FALSE;
            SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // the hand
            // TRUE as the message result stops the system from setting its own cursor afterwards.
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        case WM_MOVE:
            if (modal_ && IsWindowVisible(hwnd_))
                sink_->frameMoved(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            return FALSE;
        case WM_CLOSE:
            // Closing a modal dialog's window acts as a click on Cancel, and the window is not
            // destroyed here.
            if (modal_) sink_->notify(IDCANCEL, BN_CLICKED);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace dlg
