/*
 * Supplies the one FLTK toolkit of the process as a function-local object and maps dialogs and
 * controls back to their FLTK widgets. Frames and pages come from FltkFrame, and message handling
 * from MessagePump. Each lookup helper casts the dialog's frame or the control to an FLTK type and
 * returns null when the cast fails. A dialog with no frame yet, or a control that another toolkit
 * built, therefore yields null.
 */
#include "dialog_fltk/fltk_toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include "dialog_fltk/fltk_control.h"
#include "dialog_fltk/fltk_frame.h"
#include "dialog_fltk/message_pump.h"

namespace dlg {

namespace {

class FltkToolkit : public Toolkit {
public:
    void prepare() override {
        Fl::scheme("gtk+");
        Fl::background(240, 240, 240);
    }
    std::unique_ptr<DialogFrame> createModal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                             FrameSink& sink) override {
        return FltkFrame::modal(dialog, units, sink);
    }
    std::unique_ptr<DialogFrame> createPage(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                            Control& parent, FrameSink& sink) override {
        // The parent control's widget must be an Fl_Group; for any other widget the cast yields
        // null, and page() receives a null host.
        return FltkFrame::page(dialog, units, dynamic_cast<Fl_Group*>(widgetOf(&parent)), sink);
    }
    std::unique_ptr<WindowMessageService> serveWindowMessages(PreTranslateHook hook) override {
        return std::unique_ptr<WindowMessageService>(new MessagePump(std::move(hook)));
    }
};

FltkFrame* fltkFrameOf(const CDialog& dialog) { return dynamic_cast<FltkFrame*>(dialog.frame()); }

}  // namespace

Toolkit& fltkToolkit() {
    // Built on first use and kept until the process ends, so every caller gets the same object.
    static FltkToolkit toolkit;
    return toolkit;
}

Fl_Widget* widgetOf(const Control* control) {
    auto* c = dynamic_cast<const FltkControl*>(control);
    return c ? c->widget() : nullptr;
}

Fl_Widget* widgetOf(const CDialog& dialog, int id) { return widgetOf(dialog.GetDlgItem(id)); }

Fl_Group* groupOf(const CDialog& dialog) {
    FltkFrame* f = fltkFrameOf(dialog);
    return f ? f->group() : nullptr;
}

Fl_Window* windowOf(const CDialog& dialog) {
    FltkFrame* f = fltkFrameOf(dialog);
    return f ? f->window() : nullptr;
}

}  // namespace dlg
