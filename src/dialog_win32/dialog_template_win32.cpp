/*
 * Turns a resource dialog description into the in-memory template that the system's dialog manager
 * builds windows from, as a flat vector of 16-bit words. buildDialogTemplate writes the dialog
 * header and then one item per control, taking each control's window styles from controlStyle, its
 * window class from putClass and its item number from dialogItemId. The frame looks controls up
 * again with GetDlgItem using that same dialogItemId, so both sides agree on every control's
 * number. The small put helpers only append words, and alignToDword pads the stream wherever the
 * format needs a 4-byte boundary.
 */
#include "dialog_win32/dialog_template_win32.h"

#include <commctrl.h>

#include "dialog_win32/win32_text.h"

namespace dlg {

namespace {

using K = res::ControlKind;

// Entries without an id get numbers of their own, far from every real id.
constexpr int kFirstUnnamedItem = 0xE000;

void putWord(std::vector<WORD>& out, WORD w) { out.push_back(w); }
// Each DWORD goes in as two WORDs, low half first, which matches the template's little-endian
// layout.
void putDword(std::vector<WORD>& out, DWORD d) {
    out.push_back(LOWORD(d));
    out.push_back(HIWORD(d));
}
// Text is written as UTF-16 code units followed by one zero unit; a null text becomes only the
// terminator, which is an empty caption or label.
void putString(std::vector<WORD>& out, const char* text) {
    for (wchar_t c : wideFromUtf8(text ? text : "")) out.push_back(static_cast<WORD>(c));
    out.push_back(0);
}
// The buffer counts WORDs, so an even count is a 4-byte boundary; an odd count gets one zero WORD
// of padding.
void alignToDword(std::vector<WORD>& out) {
    if (out.size() % 2) out.push_back(0);
}

DWORD dialogStyle(uint32_t style) {
    // DS_SETFONT is always set, which is why the header carries a point size and a face name after
    // the caption.
    DWORD s = DS_SETFONT;
    if (style & res::Popup) s |= WS_POPUP;
    if (style & res::Caption) s |= WS_CAPTION;
    if (style & res::SysMenu) s |= WS_SYSMENU;
    if (style & res::ModalFrame) s |= DS_MODALFRAME;
    if (style & res::CenterOnScreen) s |= DS_CENTER;
    if (style & res::Child) s |= WS_CHILD | DS_CONTROL | WS_CLIPSIBLINGS;
    return s;
}

// The window class of a kind: a predefined atom or a common control's name.
void putClass(std::vector<WORD>& out, K kind) {
    // PushButton, CheckBox and GroupBox share one predefined class atom, the three static-drawn
    // kinds share another, and the check list uses a third; the leading 0xFFFF word marks the next
    // word as an atom rather than a class name.
    switch (kind) {
        case K::PushButton:
        case K::CheckBox:
        case K::GroupBox:
            putWord(out, 0xFFFF), putWord(out, 0x0080);
            return;
        case K::Static:
        case K::Picture:
        case K::EtchedLine:
            putWord(out, 0xFFFF), putWord(out, 0x0082);
            return;
        case K::CheckListBox:
            putWord(out, 0xFFFF), putWord(out, 0x0083);
            return;
        case K::TrackBar: putString(out, "msctls_trackbar32"); return;
        case K::TabControl: putString(out, "SysTabControl32"); return;
    }
}

}  // namespace

int dialogItemId(const res::DialogTemplate& dialog, std::size_t index) {
    const int id = dialog.controls[index].id;
    // For example, entry 3 with no id gets 0xE000 + 3; GetDlgItem finds it later by that same
    // number, so creation and lookup must both come through this function.
    return id == res::kNoId ? kFirstUnnamedItem + static_cast<int>(index) : id;
}

DWORD controlStyle(const res::ControlTemplate& c) {
    DWORD s = WS_CHILD | WS_VISIBLE;
    if (c.style & res::Disabled) s |= WS_DISABLED;
    if (c.style & res::TabStop) s |= WS_TABSTOP;
    if (c.style & res::VScroll) s |= WS_VSCROLL;
    if (c.style & res::Border) s |= WS_BORDER;
    switch (c.kind) {
        case K::PushButton:
            // The Default style bit chooses the default push button, the one the dialog manager
            // presses on Enter.
            s |= (c.style & res::Default) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            if (c.style & res::Flat) s |= BS_FLAT;
            break;
        case K::CheckBox: s |= BS_AUTOCHECKBOX; break;
        case K::GroupBox: s |= BS_GROUPBOX; break;
        case K::Static:
            // Without WordWrap a static stays on a single unwrapped line.
            s |= (c.style & res::WordWrap) ? SS_LEFT : SS_LEFTNOWORDWRAP;
            if (c.style & res::Notify) s |= SS_NOTIFY;
            break;
        case K::Picture: s |= SS_BITMAP; break;
        case K::EtchedLine: s |= SS_ETCHEDHORZ; break;
        case K::CheckListBox:
            // Entries are drawn here, each with its check box.
            s |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY;
            if (c.style & res::NoIntegralHeight) s |= LBS_NOINTEGRALHEIGHT;
            break;
        case K::TrackBar:
            // With AutoTicks the ticks are drawn below the track; otherwise the track shows no
            // ticks at all.
            s |= TBS_HORZ | ((c.style & res::AutoTicks) ? TBS_AUTOTICKS | TBS_BOTTOM : TBS_NOTICKS);
            break;
        case K::TabControl:
            s |= WS_CLIPSIBLINGS;
            if (c.style & res::HotTrack) s |= TCS_HOTTRACK;
            break;
    }
    return s;
}

std::vector<WORD> buildDialogTemplate(const res::DialogTemplate& dialog) {
    std::vector<WORD> out;
    putDword(out, dialogStyle(dialog.style));
    putDword(out, 0);  // extended style
    putWord(out, static_cast<WORD>(dialog.controls.size()));
    // The dialog's own position is written as zero; the frame sizes and places the window itself
    // after creation.
    for (int v : {0, 0, dialog.cx, dialog.cy}) putWord(out, static_cast<WORD>(v));
    putWord(out, 0);  // no menu
    putWord(out, 0);  // the dialog class
    putString(out, dialog.caption);
    putWord(out, static_cast<WORD>(dialog.fontPoints));
    putString(out, dialog.fontName);
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const res::ControlTemplate& c = dialog.controls[i];
        // Every item template has to start on a DWORD boundary, and the previous item's strings
        // can leave the count odd.
        alignToDword(out);
        putDword(out, controlStyle(c));
        putDword(out, 0);
        for (int v : {c.x, c.y, c.cx, c.cy}) putWord(out, static_cast<WORD>(v));
        putWord(out, static_cast<WORD>(dialogItemId(dialog, i)));
        putClass(out, c.kind);
        // A picture gets an empty text here; the frame gives it its bitmap after creation.
        putString(out, c.kind == K::Picture ? "" : c.text);
        putWord(out, 0);  // no creation data
    }
    // The trailing pad keeps the whole buffer a whole number of DWORDs.
    alignToDword(out);
    return out;
}

}  // namespace dlg
