#include "config_ui/dialog.h"

#include "platform/desktop_scale.h"
#include "platform/window.h"
#include "resources/dialogs.h"
#include "resources/resource_ids.h"

namespace dlg {

namespace {

// One scale for the dialog and its pages, so that they fit together: the
// desktop's, unless the configuration dialog would then not fit on the screen.
double dialogScale() {
    static double scale = -1;
    if (scale > 0) return scale;
    scale = platform::desktopScale();
    if (const res::DialogTemplate* main = res::findDialogTemplate(res::IDD_CONFIGURE)) {
        const res::DialogUnits one;
        scale = res::scaleToFit(scale, one.x(main->cx), one.y(main->cy), GetSystemMetrics(SM_CXSCREEN),
                                GetSystemMetrics(SM_CYSCREEN));
    }
    return scale;
}

// The push button a key press would press: shown and enabled.
Control* pressable(Control* c) {
    return c && c->kind() == res::ControlKind::PushButton && c->enabled() && c->visible() ? c : nullptr;
}

}  // namespace

CDialog::CDialog(int templateId, Toolkit& toolkit)
    : template_(res::findDialogTemplate(templateId)), toolkit_(toolkit), units_(dialogScale()) {}

// The frame takes its window or page group, and its widgets, with it.
CDialog::~CDialog() = default;

bool CDialog::Create(CWnd& parent) {
    if (!template_ || frame_ || !parent.control()) return false;
    frame_ = toolkit_.createPage(*template_, units_, *parent.control(), *this);
    if (!frame_) return false;
    OnInitDialog();
    return true;
}

int CDialog::DoModal() {
    if (!BeginModal()) return -1;
    frame_->runModalLoop([this] {
        // A termination request ends the dialog as Cancel does.
        if (!ended_ && platform::terminationRequested()) EndDialog(IDCANCEL);
        return !ended_;
    });
    return FinishModal();
}

bool CDialog::BeginModal() {
    if (!template_ || frame_) return false;
    frame_ = toolkit_.createModal(*template_, units_, *this);
    if (!frame_) return false;
    modal_ = true;
    ended_ = false;
    // The window is shown before the dialog initialises itself, so that
    // windows the initialisation creates can be owned by it. Nothing is
    // drawn until the initialisation returns to the loop.
    frame_->openModal();
    OnInitDialog();
    if (!ended_) OnShowWindow(TRUE);
    focusFirstControl();
    // In case a message box of the initialisation had the keyboard when
    // the dialog came on the screen.
    frame_->takeKeyboard();
    return true;
}

void CDialog::focusFirstControl() {
    // The first control, in template order, that takes the focus.
    for (std::size_t i = 0; i < template_->controls.size(); ++i)
        if (Control* c = frame_->control(i); c && c->takeFocus()) return;
}

int CDialog::FinishModal() {
    if (!frame_ || !modal_) return -1;
    frame_->closeModal();
    return ended_ ? result_ : IDCANCEL;
}

void CDialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
}

Control* CDialog::defaultButton() const {
    for (std::size_t i = 0; i < template_->controls.size(); ++i) {
        const res::ControlTemplate& t = template_->controls[i];
        if (t.kind == res::ControlKind::PushButton && (t.style & res::Default))
            if (Control* b = pressable(frame_->control(i))) return b;
    }
    return nullptr;
}

bool CDialog::OnEnterKey(int virtualKey) {
    if (!frame_ || !modal_ || virtualKey != VK_RETURN) return false;
    // Enter presses the focused push button; anywhere else (a list, a check
    // box, a track bar) it presses the default button.
    Control* button = pressable(frame_->focusedControl());
    if (!button) button = defaultButton();
    if (button) button->click();
    return true;
}

bool CDialog::frameKey(int virtualKey, bool pressed) {
    if (PreTranslateKey(virtualKey)) return true;
    if (!pressed) return false;
    if (virtualKey == VK_ESCAPE) {
        notify(IDCANCEL, BN_CLICKED);
        return true;
    }
    return OnEnterKey(virtualKey);
}

BOOL CDialog::OnInitDialog() {
    DoDataExchange();
    return TRUE;
}

Control* CDialog::GetDlgItem(int id) const {
    if (!frame_ || id == res::kNoId) return nullptr;
    for (std::size_t i = 0; i < template_->controls.size(); ++i)
        if (template_->controls[i].id == id)
            if (Control* c = frame_->control(i)) return c;
    return nullptr;
}

bool CDialog::GetControlScreenRect(int id, RECT* rect) const {
    Control* c = GetDlgItem(id);
    return c && rect && frame_->controlScreenRect(*c, rect);
}

HWND CDialog::GetSafeHwnd() const { return frame_ ? frame_->hwnd() : nullptr; }

void CDialog::SetWindowText(const char* text) {
    if (frame_) frame_->setTitle(text ? text : "");
}

void CDialog::ShowWindow(int command) {
    if (frame_ && !modal_) frame_->show(command != SW_HIDE);
}

BOOL CDialog::IsWindowVisible() const { return frame_ && frame_->visible(); }

void CDialog::MoveWindow(int x, int y, int width, int height) {
    if (frame_ && !modal_) frame_->move(x, y, width, height);
}

void CDialog::OnCommand(int id, int code, CommandHandler handler) {
    handlers_[{id, code}] = [handler]() -> LRESULT {
        handler();
        return 0;
    };
}

void CDialog::OnNotify(int id, int code, NotifyHandler handler) { handlers_[{id, code}] = std::move(handler); }

LRESULT CDialog::notify(int controlId, int code) {
    auto it = handlers_.find({controlId, code});
    if (it != handlers_.end()) {
        NotifyHandler h = it->second;  // a handler may rebind
        return h();
    }
    if (modal_ && code == BN_CLICKED) {
        if (controlId == IDOK) OnOK();
        else if (controlId == IDCANCEL) OnCancel();
    }
    return 0;
}

void CDialog::frameMoved(int x, int y) {
    if (modal_) OnMove(x, y);
}

void CDialog::KeepAbove(HWND owned) {
    if (frame_) frame_->keepAbove(owned);
}

}  // namespace dlg
