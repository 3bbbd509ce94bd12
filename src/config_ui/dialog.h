// The dialog class of the framework: a dialog built from a template by a
// toolkit, either as a modal top-level window (DoModal) or as a page inside
// another dialog's control (Create). Pages bind their members to controls in
// DoDataExchange and their handlers with OnCommand and OnNotify, the way a
// message map does; unhandled OK and Cancel clicks end a modal dialog. The
// keyboard rules of a modal dialog live here too: Esc is Cancel, and Enter
// presses the focused push button or else the default button.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "config_ui/controls.h"
#include "config_ui/notify.h"
#include "config_ui/toolkit.h"
#include "resources/dialog_template.h"
#include "resources/dialog_units.h"

namespace dlg {

class CDialog : public FrameSink {
public:
    CDialog(int templateId, Toolkit& toolkit);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Builds the dialog as a hidden page inside parent (a control of another
    // dialog) and runs OnInitDialog. False when the template is unknown or
    // parent cannot hold a page.
    bool Create(CWnd& parent);
    // Builds, initialises and shows the dialog as a modal window and runs
    // the toolkit's loop until EndDialog; returns EndDialog's result.
    int DoModal();
    // DoModal in two halves, for callers that run the loop themselves:
    // BeginModal builds, shows and initialises (false when it cannot), and
    // FinishModal hides the window and answers the result.
    bool BeginModal();
    int FinishModal();
    void EndDialog(int result);
    bool modalEnded() const { return ended_; }

    virtual BOOL OnInitDialog();  // the framework's part: DoDataExchange
    virtual void DoDataExchange() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // The modal window moved on the screen (x, y: its client origin).
    virtual void OnMove(int x, int y) { (void)x; (void)y; }
    virtual void OnShowWindow(BOOL show) { (void)show; }
    // Every key bound for the modal window (or a control in it), before the
    // keyboard rules and the toolkit see it (a virtual-key code, see
    // FrameSink::frameKey); true swallows the key.
    virtual bool PreTranslateKey(int virtualKey) { (void)virtualKey; return false; }
    // Enter in the modal window: presses the focused push button, or else
    // the default button. False for other keys.
    bool OnEnterKey(int virtualKey);

    // The control of an id, or nullptr.
    Control* GetDlgItem(int id) const;
    // Binds a member to a control (DoDataExchange).
    void DDX_Control(int id, CWnd& member) const { member.Attach(GetDlgItem(id)); }
    // A control's rectangle in screen coordinates; false when it is unknown
    // or the window is not on the screen.
    bool GetControlScreenRect(int id, RECT* rect) const;

    // The dialog's window in its toolkit; null before creation.
    DialogFrame* frame() const { return frame_.get(); }
    Toolkit& toolkit() const { return toolkit_; }
    HWND GetSafeHwnd() const;  // the top-level window's handle
    void SetWindowText(const char* text);
    void ShowWindow(int command);
    BOOL IsWindowVisible() const;
    // Places a page in its parent's client coordinates.
    void MoveWindow(int x, int y, int width, int height);
    const res::DialogUnits& units() const { return units_; }

    using CommandHandler = std::function<void()>;
    using NotifyHandler = std::function<LRESULT()>;
    void OnCommand(int id, int code, CommandHandler handler);
    void OnNotify(int id, int code, NotifyHandler handler);
    LRESULT notify(int controlId, int code) override;

    // What the frame reports.
    void frameMoved(int x, int y) override;
    bool frameKey(int virtualKey, bool pressed) override;
    // A window of ours that this dialog owns and keeps above itself.
    void KeepAbove(HWND owned);

protected:
    const res::DialogTemplate* template_;

private:
    void focusFirstControl();
    Control* defaultButton() const;

    Toolkit& toolkit_;
    res::DialogUnits units_;
    std::unique_ptr<DialogFrame> frame_;
    bool modal_ = false;
    std::map<std::pair<int, int>, NotifyHandler> handlers_;
    bool ended_ = false;
    int result_ = IDCANCEL;
};

}  // namespace dlg
