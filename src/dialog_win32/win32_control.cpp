/*
 * Wraps one system control window as a toolkit Control, with most calls becoming window messages.
 * A process-wide map from window handle to wrapper lets the frame's dialog procedure route each
 * message it receives to the right wrapper, and the wrapper passes it on to its NotifyTarget as a
 * dialog notification. The check list keeps its check marks in checks_, an array parallel to the
 * list box entries, draws each entry itself, and subclasses the list's window procedure so that
 * clicks on the glyph column and the space bar toggle a mark. Statics whose text the program sets
 * keep the whole text and show a copy fitted to their box, which is refitted whenever the box
 * changes size.
 */
#include "dialog_win32/win32_control.h"

#include <commctrl.h>

#include <map>

#include "config_ui/text_fit.h"
#include "dialog_win32/win32_text.h"

namespace dlg {

namespace {

using K = res::ControlKind;

// Every live wrapper is registered here under its window; the constructor adds the entry and the
// destructor removes it.
std::map<HWND, Win32Control*>& controlsByWindow() {
    static std::map<HWND, Win32Control*> controls;
    return controls;
}

// Width of the check box glyph at the left of a check list entry.
int glyphWidth(HWND list) {
    // The glyph is drawn as a square as tall as the row, so the row height is its width; 16 is
    // used when the height query returns zero or an error.
    const int h = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return h > 0 ? h : 16;
}

}  // namespace

Win32Control::Win32Control(const res::ControlTemplate& entry, HWND window, NotifySink* sink)
    : kind_(entry.kind), style_(entry.style), hwnd_(window), target_{sink, entry.id} {
    // This registration is what lets Win32Control::of map a window reported in WM_COMMAND,
    // WM_NOTIFY and the other routed messages back to this wrapper.
    controlsByWindow()[hwnd_] = this;
    if (kind_ == K::CheckListBox) {
        // The wrapper pointer goes into the window's user data before the procedure is swapped, so
        // that listProc can find it from the very first message.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        listDefault_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Control::listProc)));
    }
}

Win32Control::~Win32Control() {
    // The original procedure is put back only while the window still exists; once the dialog has
    // been destroyed there is nothing left to restore.
    if (listDefault_ && IsWindow(hwnd_))
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listDefault_));
    auto it = controlsByWindow().find(hwnd_);
    // The entry is erased only while it still points to this wrapper, so a newer wrapper
    // registered under the same handle keeps its entry.
    if (it != controlsByWindow().end() && it->second == this) controlsByWindow().erase(it);
}

Win32Control* Win32Control::of(HWND window) {
    auto it = controlsByWindow().find(window);
    return it == controlsByWindow().end() ? nullptr : it->second;
}

void Win32Control::enable(bool on) { EnableWindow(hwnd_, on ? TRUE : FALSE); }
bool Win32Control::enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
// SW_SHOWNA shows the control without activating anything.
void Win32Control::show(bool on) { ShowWindow(hwnd_, on ? SW_SHOWNA : SW_HIDE); }
bool Win32Control::visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void Win32Control::setText(const std::string& text) {
    // Other kinds show the text unchanged, so an "&" in a button label still marks a mnemonic.
    if (kind_ != K::Static) {
        SetWindowTextW(hwnd_, wideFromUtf8(text).c_str());
        return;
    }
    // A text the program sets (a scene's title, author, description) is
    // shown as it is: an "&" in it is no mnemonic.
    SetWindowLongPtrW(hwnd_, GWL_STYLE, GetWindowLongPtrW(hwnd_, GWL_STYLE) | SS_NOPREFIX);
    // The whole text is kept so that text() returns it and a later resize can refit it; the window
    // itself holds only the fitted copy.
    textSet_ = true;
    text_ = text;
    SetWindowTextW(hwnd_, wideFromUtf8(fittedText()).c_str());
    // A static on a page is drawn over its parent's background.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// For a static set by the program this is the whole text, not the possibly shortened copy the
// window shows.
std::string Win32Control::text() const { return textSet_ ? text_ : windowTextOf(hwnd_); }

// The same rules as on every toolkit: whole lines only, and a cut text ends
// with an ellipsis.
std::string Win32Control::fittedText() const {
    RECT box{};
    GetClientRect(hwnd_, &box);
    HDC dc = GetDC(hwnd_);
    // Without a device context the whole text is returned unfitted.
    if (!dc) return text_;
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Widths are measured in the control's own font, selected into the device context above.
    const TextWidth measure = [dc](const std::string& t) {
        const std::wstring wide = wideFromUtf8(t);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<double>(size.cx);
    };
    const double width = box.right - box.left;
    const int lineHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
    // A wrapping static gets as many whole lines as its height holds: for a box 40 pixels tall and
    // a 13-pixel font that is 40 / 13 = 3 lines. Without wrapping, each line is elided to the
    // width instead.
    const std::vector<std::string> lines = (style_ & res::WordWrap)
                                               ? fitLines(text_, width, (box.bottom - box.top) / lineHeight, measure)
                                               : elideLines(text_, width, measure);
    // The old font is selected back before the device context is released.
    if (previous) SelectObject(dc, previous);
    ReleaseDC(hwnd_, dc);
    std::string shown;
    // The lines are joined with CRLF, which a static shows as line breaks.
    for (std::size_t i = 0; i < lines.size(); ++i) shown += (i ? "\r\n" : "") + lines[i];
    return shown;
}

RECT Win32Control::bounds() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    // Window coordinates are mapped from the screen into the parent's client area, the same space
    // setBounds positions the control in.
    MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Win32Control::setBounds(const RECT& r) {
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The fitted copy depends on the box size, so a static with a program-set text is refitted
    // after every move or resize.
    if (textSet_) SetWindowTextW(hwnd_, wideFromUtf8(fittedText()).c_str());
}

bool Win32Control::takeFocus() {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    // A hidden or disabled control, or one outside the tab order, refuses the focus; the result
    // also reports whether the system actually moved the focus here.
    if (!visible() || !enabled() || !(style & WS_TABSTOP)) return false;
    SetFocus(hwnd_);
    return GetFocus() == hwnd_;
}

// Acts as a user click would: a check box flips its state before it notifies, and a static
// notifies only when it has the Notify style.
void Win32Control::click() {
    switch (kind_) {
        case K::CheckBox:
            setCheck(check() ? 0 : 1);
            target_.send(BN_CLICKED);
            break;
        case K::PushButton: target_.send(BN_CLICKED); break;
        case K::Static:
            if (style_ & res::Notify) target_.send(STN_CLICKED);
            break;
        default: break;
    }
}

int Win32Control::check() const {
    // Only a check box that is fully checked reports 1; every other state and every other kind
    // report 0.
    return kind_ == K::CheckBox && SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Control::setCheck(int state) {
    if (kind_ == K::CheckBox) SendMessageW(hwnd_, BM_SETCHECK, state ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Control::setTextColor(unsigned char red, unsigned char green, unsigned char blue) {
    colored_ = true;
    color_ = RGB(red, green, blue);
    // The colour itself is applied by the frame when it answers WM_CTLCOLORSTATIC; invalidating
    // forces that message to come.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Win32Control::textColor(COLORREF* color) const {
    if (colored_ && color) *color = color_;
    return colored_;
}

// Check list.

void Win32Control::clearItems() {
    if (kind_ != K::CheckListBox) return;
    SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    // The marks are cleared together with the entries so that both stay the same length.
    checks_.clear();
}

int Win32Control::addItem(const std::string& text) {
    if (kind_ != K::CheckListBox) return -1;
    const LRESULT at = SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideFromUtf8(text).c_str()));
    if (at < 0) return -1;
    // The mark is inserted at the position the list reports, so it stays next to its entry even if
    // the list places the new entry somewhere other than the end.
    checks_.insert(checks_.begin() + at, false);
    return static_cast<int>(at);
}

int Win32Control::itemCount() const {
    return kind_ == K::CheckListBox ? static_cast<int>(SendMessageW(hwnd_, LB_GETCOUNT, 0, 0)) : 0;
}

int Win32Control::selection() const {
    if (kind_ != K::CheckListBox) return -1;
    const LRESULT s = SendMessageW(hwnd_, LB_GETCURSEL, 0, 0);
    return s < 0 ? -1 : static_cast<int>(s);
}

bool Win32Control::setSelection(int index) {
    // An index out of range fails here before the message is sent.
    if (kind_ != K::CheckListBox || index < 0 || index >= itemCount()) return false;
    return SendMessageW(hwnd_, LB_SETCURSEL, index, 0) != LB_ERR;
}

bool Win32Control::itemChecked(int index) const {
    return index >= 0 && index < static_cast<int>(checks_.size()) && checks_[index];
}

// Changes only the mark and repaints its row; unlike toggleItem it sends no notification, so
// setting marks from code does not echo back as a change.
void Win32Control::setItemChecked(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(checks_.size())) return;
    checks_[index] = on;
    RECT r{};
    if (SendMessageW(hwnd_, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)) != LB_ERR)
        InvalidateRect(hwnd_, &r, TRUE);
}

void Win32Control::toggleItem(int index) {
    if (index < 0 || index >= static_cast<int>(checks_.size())) return;
    setItemChecked(index, !checks_[index]);
    // Reached only by user input through listProc, and it reports the change as CLBN_CHKCHANGE.
    target_.send(CLBN_CHKCHANGE);
}

void Win32Control::drawItem(const DRAWITEMSTRUCT& item) const {
    // The system passes an item id of -1 when the list has no entries, with nothing to draw.
    if (kind_ != K::CheckListBox || item.itemID == static_cast<UINT>(-1)) return;
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int glyph = r.bottom - r.top;
    // The check box is a square of row height, inset by 2 pixels on each side; the entry text
    // begins 2 pixels after that square.
    RECT box{r.left + 2, r.top + 2, r.left + glyph - 2, r.bottom - 2};
    const bool on = item.itemID < checks_.size() && checks_[item.itemID];
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (on ? DFCS_CHECKED : 0));
    const LRESULT length = SendMessageW(hwnd_, LB_GETTEXTLEN, item.itemID, 0);
    if (length > 0) {
        // The buffer has one extra unit for the terminator that LB_GETTEXT writes; the resize then
        // drops it.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(hwnd_, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<std::size_t>(length));
        RECT t{r.left + glyph + 2, r.top, r.right, r.bottom};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        // DT_NOPREFIX shows an "&" in an entry as it is.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
}

// A click on an entry's check box, or the space bar, toggles its mark.
LRESULT CALLBACK Win32Control::listProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    WNDPROC base = self ? self->listDefault_ : DefWindowProcW;
    // The list's own handling runs first, so the selection has already moved to the clicked entry
    // before any toggle.
    if (self && (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)) {
        const LRESULT result = CallWindowProcW(base, window, message, wParam, lParam);
        const LRESULT hit = SendMessageW(window, LB_ITEMFROMPOINT, 0, lParam);
        const int x = static_cast<short>(LOWORD(lParam));
        // A zero high word from LB_ITEMFROMPOINT means the point is over an entry; only clicks
        // left of the glyph width, in the check box column, toggle that entry.
        if (HIWORD(hit) == 0 && x < glyphWidth(window)) self->toggleItem(LOWORD(hit));
        return result;
    }
    if (self && message == WM_KEYDOWN && wParam == VK_SPACE) {
        // With no selection the index is -1, which toggleItem ignores.
        self->toggleItem(self->selection());
        return 0;
    }
    // The space character is swallowed as well, so the list does not also act on it after the key
    // press has already toggled.
    if (self && message == WM_CHAR && wParam == L' ') return 0;
    return CallWindowProcW(base, window, message, wParam, lParam);
}

// Track bars.

void Win32Control::setRange(int minimum, int maximum) {
    if (kind_ != K::TrackBar) return;
    // The minimum is set without a redraw and the maximum with one, giving a single repaint once
    // both are in place.
    SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, minimum);
    SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, maximum);
}

int Win32Control::rangeMin() const {
    return kind_ == K::TrackBar ? static_cast<int>(SendMessageW(hwnd_, TBM_GETRANGEMIN, 0, 0)) : 0;
}

int Win32Control::rangeMax() const {
    return kind_ == K::TrackBar ? static_cast<int>(SendMessageW(hwnd_, TBM_GETRANGEMAX, 0, 0)) : 0;
}

void Win32Control::setPosition(int position) {
    if (kind_ == K::TrackBar) SendMessageW(hwnd_, TBM_SETPOS, TRUE, position);
}

int Win32Control::position() const {
    return kind_ == K::TrackBar ? static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0)) : 0;
}

// Tabs.

int Win32Control::insertTab(int index, const std::string& text) {
    if (kind_ != K::TabControl) return -1;
    std::wstring wide = wideFromUtf8(text);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = &wide[0];
    // Each tab starts with data 0 until setTabData attaches the real value.
    item.lParam = 0;
    return static_cast<int>(SendMessageW(hwnd_, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
}

int Win32Control::tabCount() const {
    return kind_ == K::TabControl ? static_cast<int>(SendMessageW(hwnd_, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

void Win32Control::setTabData(int index, LPARAM data) {
    if (kind_ != K::TabControl) return;
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    item.lParam = data;
    SendMessageW(hwnd_, TCM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
}

LPARAM Win32Control::tabData(int index) const {
    if (kind_ != K::TabControl) return 0;
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    // Data 0 comes back both for a failed query and for a tab whose stored data is 0.
    return SendMessageW(hwnd_, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)) ? item.lParam : 0;
}

int Win32Control::currentTab() const {
    return kind_ == K::TabControl ? static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0)) : -1;
}

void Win32Control::setCurrentTab(int index) {
    if (kind_ == K::TabControl) SendMessageW(hwnd_, TCM_SETCURSEL, index, 0);
}

bool Win32Control::tabRect(int index, RECT* rect) const {
    return kind_ == K::TabControl && rect &&
           SendMessageW(hwnd_, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)) != 0;
}

// What the system reported.

void Win32Control::onCommand(int code) {
    switch (kind_) {
        case K::PushButton:
        case K::CheckBox:
            // Only the codes the dialogs act on are passed on; the rest are dropped.
            if (code == BN_CLICKED) target_.send(BN_CLICKED);
            break;
        case K::Static:
            if (code == STN_CLICKED && (style_ & res::Notify)) target_.send(STN_CLICKED);
            break;
        case K::CheckListBox:
            if (code == LBN_SELCHANGE) target_.send(LBN_SELCHANGE);
            break;
        default: break;
    }
}

LRESULT Win32Control::onNotify(int code) {
    if (kind_ == K::TabControl && (code == static_cast<int>(TCN_SELCHANGING) || code == static_cast<int>(TCN_SELCHANGE)))
        return target_.send(code);
    if (kind_ == K::TrackBar && code == static_cast<int>(NM_RELEASEDCAPTURE)) return target_.send(code);
    return 0;
}

void Win32Control::onScroll(int code) {
    // Moves by the keyboard (the mouse's end with NM_RELEASEDCAPTURE).
    if (kind_ != K::TrackBar) return;
    // Drags of the thumb are not reported here; the mouse's end of a drag arrives as
    // NM_RELEASEDCAPTURE through onNotify.
    switch (code) {
        case TB_LINEUP:
        case TB_LINEDOWN:
        case TB_PAGEUP:
        case TB_PAGEDOWN:
        case TB_TOP:
        case TB_BOTTOM: target_.send(TRBN_KEYCHANGE); break;
        default: break;
    }
}

}  // namespace dlg
