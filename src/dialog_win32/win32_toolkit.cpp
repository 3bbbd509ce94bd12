#include "dialog_win32/win32_toolkit.h"

#include <commctrl.h>

#include <utility>

#include "dialog_win32/win32_frame.h"

namespace dlg {

namespace {

// The modal loop already dispatches every message of the thread, our own
// windows' and their timers included; the service only puts its hook in
// front of them while it lives.
class ModalLoopService : public WindowMessageService {
public:
    explicit ModalLoopService(PreTranslateHook hook) : hook_(std::move(hook)) { setModalLoopHook(&hook_); }
    ~ModalLoopService() override { setModalLoopHook(nullptr); }

private:
    PreTranslateHook hook_;
};

class Win32Toolkit : public Toolkit {
public:
    void prepare() override {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&classes);
    }
    std::unique_ptr<DialogFrame> createModal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                             FrameSink& sink) override {
        return Win32Frame::modal(dialog, units, sink);
    }
    std::unique_ptr<DialogFrame> createPage(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                            Control& parent, FrameSink& sink) override {
        auto* tabs = dynamic_cast<Win32Control*>(&parent);
        return tabs ? Win32Frame::page(dialog, units, *tabs, sink) : nullptr;
    }
    std::unique_ptr<WindowMessageService> serveWindowMessages(PreTranslateHook hook) override {
        return std::unique_ptr<WindowMessageService>(new ModalLoopService(std::move(hook)));
    }
};

}  // namespace

Toolkit& win32Toolkit() {
    static Win32Toolkit toolkit;
    return toolkit;
}

}  // namespace dlg
