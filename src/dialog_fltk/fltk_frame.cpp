#include "dialog_fltk/fltk_frame.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include "platform/fltk_handles.h"
#include "platform/window.h"

namespace dlg {

namespace {
int dispatchWithKeyFilter(int event, Fl_Window* window);
}  // namespace

// The top-level window of a modal dialog.
class DialogWindow : public Fl_Double_Window {
public:
    DialogWindow(FltkFrame* frame, FrameSink* sink, int w, int h, const char* title)
        : Fl_Double_Window(w, h, title), frame_(frame), sink_(sink) {
        callback(onClose, sink);
    }
    void resize(int x, int y, int w, int h) override {
        bool moved = x != this->x() || y != this->y();
        Fl_Double_Window::resize(x, y, w, h);
        if (moved && shown()) sink_->frameMoved(this->x(), this->y());
    }
    ~DialogWindow() override { platform::stopFollowingFrame(this); }
    void show() override {
        Fl_Double_Window::show();
        platform::followFrame(this, onFrameMoved, this);
        // The toolkit also shows (and so raises) its window again whenever
        // a control takes the focus with no window manager running; owned
        // windows stay on top.
        frame_->raiseOwned();
    }
    FrameSink& sink() const { return *sink_; }
    int handle(int event) override {
        int handled = Fl_Double_Window::handle(event);
        // The toolkit may raise its window on a click; owned windows stay on top.
        if (event == FL_PUSH || event == FL_SHOW) frame_->raiseOwned();
        // The keyboard is the dialog's from the moment it is on the screen
        // (the toolkit reports that as a show, too).
        if (event == FL_SHOW) takeKeyboard();
        return handled;
    }
    // Once, and not while a message box in front of the dialog has it.
    void takeKeyboard() {
        if (keyboardTaken_ || (Fl::modal() && Fl::modal() != this)) return;
        keyboardTaken_ = platform::giveKeyboardTo(this);
    }

private:
    bool keyboardTaken_ = false;
    // The window manager moved the frame, maybe in the middle of a drag:
    // take the new place without asking for a move of our own.
    static void onFrameMoved(void* self) {
        auto* w = static_cast<DialogWindow*>(self);
        int x = 0, y = 0;
        if (!platform::screenOriginOf(w, &x, &y) || (x == w->x() && y == w->y())) return;
        w->Fl_Widget::x(x);
        w->Fl_Widget::y(y);
        w->sink_->frameMoved(x, y);
    }
    // The close box is Cancel.
    static void onClose(Fl_Widget*, void* sink) { static_cast<FrameSink*>(sink)->notify(IDCANCEL, BN_CLICKED); }
    FltkFrame* frame_;
    FrameSink* sink_;
};

namespace {

// The dialog's name for a key: Enter and Esc are all its rules know.
int virtualKeyOf(int fltkKey) {
    switch (fltkKey) {
        case FL_Escape: return VK_ESCAPE;
        case FL_Enter:
        case FL_KP_Enter: return VK_RETURN;
        default: return 0;
    }
}

// Keys go to the focused widget before its window sees them, so the modal
// dialog's key filter sits in front of the toolkit's delivery.
int dispatchWithKeyFilter(int event, Fl_Window* window) {
    if (event == FL_KEYBOARD || event == FL_SHORTCUT || event == FL_KEYUP) {
        Fl_Window* top = window;
        while (top && top->window()) top = top->window();
        auto* dialog = dynamic_cast<DialogWindow*>(top ? top : Fl::first_window());
        // A message box in front of the dialog answers its own keys. FLTK
        // offers a press nobody used once more as a shortcut: that is no
        // second press.
        if (dialog && (!Fl::modal() || Fl::modal() == dialog) &&
            dialog->sink().frameKey(virtualKeyOf(Fl::event_key()), event == FL_KEYBOARD))
            return 1;
    }
    return Fl::handle_(event, window);
}

}  // namespace

std::unique_ptr<FltkFrame> FltkFrame::modal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                            FrameSink& sink) {
    std::unique_ptr<FltkFrame> frame(new FltkFrame);
    const int w = units.x(dialog.cx), h = units.y(dialog.cy);
    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    frame->modalWindow_ = new DialogWindow(frame.get(), &sink, w, h, dialog.caption);
    frame->group_ = frame->modalWindow_;
    frame->modalWindow_->resizable(nullptr);
    frame->modalWindow_->size_range(w, h, w, h);
    if (dialog.style & res::CenterOnScreen) {
        int sx, sy, sw, sh;
        Fl::screen_xywh(sx, sy, sw, sh, 0);
        frame->modalWindow_->position(sx + (sw - w) / 2, sy + (sh - h) / 2);
    }
    frame->adopt(buildControls(dialog, 0, 0, units, &sink), dialog.controls.size());
    frame->modalWindow_->end();
    frame->modalWindow_->set_modal();
    Fl_Group::current(current);
    return frame;
}

std::unique_ptr<FltkFrame> FltkFrame::page(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                           Fl_Group* host, FrameSink& sink) {
    if (!host) return nullptr;
    std::unique_ptr<FltkFrame> frame(new FltkFrame);
    const int w = units.x(dialog.cx), h = units.y(dialog.cy);
    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    Fl_Group* group = new Fl_Group(host->x(), host->y(), w, h);
    frame->group_ = group;
    group->box(FL_NO_BOX);
    group->resizable(nullptr);
    group->clip_children(1);
    frame->adopt(buildControls(dialog, group->x(), group->y(), units, &sink), dialog.controls.size());
    group->end();
    group->hide();
    host->add(group);
    Fl_Group::current(current);
    return frame;
}

void FltkFrame::adopt(std::vector<BuiltControl> built, std::size_t count) {
    built_ = std::move(built);
    controls_.resize(count);
    for (const BuiltControl& c : built_)
        if (c.index < count) controls_[c.index].reset(new FltkControl(c.kind, c.widget));
}

FltkFrame::~FltkFrame() {
    controls_.clear();
    if (modalWindow_) {
        if (Fl::event_dispatch() == dispatchWithKeyFilter) Fl::event_dispatch(nullptr);
        modalWindow_->hide();
        delete modalWindow_;
    } else if (group_) {
        if (Fl_Group* parent = group_->parent()) parent->remove(group_);
        delete group_;
    }
}

Control* FltkFrame::control(std::size_t index) const { return index < controls_.size() ? controls_[index].get() : nullptr; }

Control* FltkFrame::focusedControl() const {
    Fl_Widget* focus = Fl::focus();
    Fl_Window* top = window();
    return focus && top && top->contains(focus) ? FltkControl::of(focus) : nullptr;
}

Fl_Window* FltkFrame::window() const { return modalWindow_ ? modalWindow_ : group_ ? group_->window() : nullptr; }

bool FltkFrame::controlScreenRect(const Control& control, RECT* rect) const {
    auto* c = dynamic_cast<const FltkControl*>(&control);
    Fl_Widget* w = c ? c->widget() : nullptr;
    Fl_Window* top = window();
    if (!w || !top || !rect) return false;
    // Widget positions are relative to their window; the window's are the
    // screen position of its client area.
    int x = w->x() + top->x(), y = w->y() + top->y();
    *rect = RECT{x, y, x + w->w(), y + w->h()};
    return true;
}

HWND FltkFrame::hwnd() const {
    Fl_Window* top = window();
    while (top && top->window()) top = top->window();
    return platform::hwndOfFltkWindow(top);
}

void FltkFrame::setTitle(const std::string& title) {
    if (modalWindow_) modalWindow_->copy_label(title.c_str());
}

void FltkFrame::show(bool on) {
    if (!group_ || modalWindow_) return;
    if (on) group_->show();
    else group_->hide();
    if (group_->parent()) group_->parent()->redraw();
}

bool FltkFrame::visible() const { return group_ && group_->visible(); }

void FltkFrame::move(int x, int y, int width, int height) {
    if (!group_ || modalWindow_) return;
    Fl_Group* parent = group_->parent();
    int px = parent ? parent->x() : 0, py = parent ? parent->y() : 0;
    group_->resize(px + x, py + y, width, height);
    if (parent) parent->redraw();
}

void FltkFrame::openModal() {
    if (!modalWindow_) return;
    Fl::event_dispatch(dispatchWithKeyFilter);
    modalWindow_->show();
}

void FltkFrame::takeKeyboard() {
    if (modalWindow_) modalWindow_->takeKeyboard();
}

void FltkFrame::runModalLoop(const std::function<bool()>& goOn) {
    // The wait is bounded so that goOn sees a termination request when
    // nothing else wakes the loop.
    while (modalWindow_ && goOn() && modalWindow_->shown()) Fl::wait(0.25);
}

void FltkFrame::closeModal() {
    if (!modalWindow_) return;
    if (Fl::event_dispatch() == dispatchWithKeyFilter) Fl::event_dispatch(nullptr);
    modalWindow_->hide();
    Fl::flush();
}

void FltkFrame::raiseOwned() const {
    if (keptAbove_ && IsWindow(keptAbove_) && ::IsWindowVisible(keptAbove_)) platform::raiseAboveOwner(keptAbove_);
}

}  // namespace dlg
