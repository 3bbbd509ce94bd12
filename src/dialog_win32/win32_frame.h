// The Windows frame of a dialog: a real dialog window made from the
// template in memory, either the modal top-level window or a page laid over
// a tab control. Its dialog procedure passes the controls' commands and
// notifications on to their Win32Control, which turns them into the
// dialogs' notifications; the modal loop offers keys to the dialog before
// the dialog manager (IsDialogMessage: Tab and the arrow keys) sees them.
#pragma once

#include <memory>
#include <vector>

#include "config_ui/toolkit.h"
#include "dialog_win32/win32_control.h"
#include "platform/win32_windows.h"

namespace dlg {

class Win32Frame : public DialogFrame {
public:
    // A hidden modal window of the template's size, centred on the screen
    // when the template asks for it.
    static std::unique_ptr<Win32Frame> modal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                             FrameSink& sink);
    // A hidden page over the tab control tabs (a control of a Win32Frame).
    static std::unique_ptr<Win32Frame> page(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                            Win32Control& tabs, FrameSink& sink);
    ~Win32Frame() override;
    Win32Frame(const Win32Frame&) = delete;
    Win32Frame& operator=(const Win32Frame&) = delete;

    Control* control(std::size_t index) const override;
    Control* focusedControl() const override;
    bool controlScreenRect(const Control& control, RECT* rect) const override;
    HWND hwnd() const override;
    void setTitle(const std::string& title) override;
    void show(bool on) override;
    bool visible() const override;
    void move(int x, int y, int width, int height) override;
    // An owned window stays above its owner on Windows by itself.
    void keepAbove(HWND owned) override { keptAbove_ = owned; }

    void openModal() override;
    void takeKeyboard() override;
    void runModalLoop(const std::function<bool()>& goOn) override;
    void closeModal() override;

    // The frame's own dialog window.
    HWND window() const { return hwnd_; }

private:
    Win32Frame(FrameSink& sink, bool modal) : sink_(&sink), modal_(modal) {}
    bool build(const res::DialogTemplate& dialog, const res::DialogUnits& units, HWND parent);
    void placeControls(const res::DialogTemplate& dialog, const res::DialogUnits& units);
    // Offers msg to the hook, the dialog's keys and the dialog manager, and
    // dispatches what is left.
    void deliver(MSG& msg);
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);

    FrameSink* sink_;
    bool modal_;
    HWND hwnd_ = nullptr;
    HWND tabs_ = nullptr;  // a page's tab control
    std::vector<std::unique_ptr<Win32Control>> controls_;  // by template entry
    std::vector<HBITMAP> bitmaps_;
    HWND keptAbove_ = nullptr;
};

// The hook of the live message service (null when none), offered every
// message of the modal loop first.
void setModalLoopHook(PreTranslateHook* hook);

}  // namespace dlg
