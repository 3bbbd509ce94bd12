// The interactive message box: a small modal FLTK window with the caption as
// its title, an icon where the type asks for one, the text and the buttons in
// the desktop's usual order (OK; Yes, No; Retry, Cancel).
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop_scale.h"
#include "platform/fltk_handles.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/x11_display.h"

namespace platform {
namespace {

// A text label drawn as it stands: a plain Fl_Box would read "@" in the
// text as the start of a symbol name.
class PlainText : public Fl_Box {
public:
    PlainText(int x, int y, int w, int h, const char* text, int fontSize)
        : Fl_Box(x, y, w, h), text_(text), fontSize_(fontSize) {}
    void draw() override {
        fl_font(FL_HELVETICA, fontSize_);
        fl_color(FL_FOREGROUND_COLOR);
        // Kept inside its place on a screen too small for all of it.
        fl_push_clip(x(), y(), w(), h());
        fl_draw(text_, x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP, nullptr, 0);
        fl_pop_clip();
    }

private:
    const char* text_;
    int fontSize_;
};

// Lengths of the box at 96 dots per inch, grown with the desktop's scale
// (the dialog's), so that a box is not tiny on a dense display; like the
// dialog, a box never shrinks below its size at 96 dots per inch.
class BoxScale {
public:
    BoxScale() : scale_(std::max(1.0, desktopScale())) {}
    int operator()(int pixels) const { return static_cast<int>(std::lround(pixels * scale_)); }

private:
    double scale_;
};

struct Answer {
    int* slot;
    int value;
    Fl_Window* window;
};

void onButton(Fl_Widget*, void* data) {
    Answer* a = static_cast<Answer*>(data);
    *a->slot = a->value;
    a->window->hide();
}

// The screen rectangle of the owner's inside; false without an owner or
// when it is not on the screen.
bool ownerGeometry(HWND owner, int* x, int* y, int* w, int* h) {
    if (!owner || !fl_display) return false;
    const Window id = static_cast<Window>(idFromHwnd(owner));
    XWindowAttributes a;
    Window child = 0;
    if (!XGetWindowAttributes(fl_display, id, &a) || a.map_state != IsViewable) return false;
    if (!XTranslateCoordinates(fl_display, id, a.root, 0, 0, x, y, &child)) return false;
    *w = a.width;
    *h = a.height;
    return true;
}

}  // namespace

int showInteractiveMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    struct ButtonDef {
        const char* label;
        int id;
    };
    static const ButtonDef okButtons[] = {{"OK", IDOK}};
    static const ButtonDef yesNoButtons[] = {{"&Yes", IDYES}, {"&No", IDNO}};
    static const ButtonDef retryCancelButtons[] = {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    const ButtonDef* buttons = okButtons;
    int buttonCount = 1;
    switch (type & MB_TYPEMASK) {
        case MB_YESNO:
            buttons = yesNoButtons;
            buttonCount = 2;
            break;
        case MB_RETRYCANCEL:
            buttons = retryCancelButtons;
            buttonCount = 2;
            break;
        default:
            break;
    }
    // A box closed without a button (Escape, the window manager's close
    // button) answers what a box nobody can see answers.
    const int closeAnswer = nonInteractiveAnswer(type);
    // After a termination request nobody is left to answer.
    if (terminationRequested()) return closeAnswer;
    const char* iconText = nullptr;
    Fl_Color iconColor = FL_BLACK;
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR: iconText = "X"; iconColor = FL_RED; break;
        case MB_ICONQUESTION: iconText = "?"; iconColor = FL_BLUE; break;
        case MB_ICONEXCLAMATION: iconText = "!"; iconColor = FL_DARK_YELLOW; break;
        case MB_ICONINFORMATION: iconText = "i"; iconColor = FL_BLUE; break;
        default: break;
    }

    // Fonts can only be measured once the display is open.
    fl_open_display();
    x11::installErrorHandler();  // the toolkit has just put its own in place
    const BoxScale px;
    const int fontSize = px(14);
    const int iconW = iconText ? px(48) : 0;
    const int bw = px(90), bh = px(28), pad = px(16), gap = px(8);
    // The box stays on the screen of its owner (or of the pointer).
    int ownerX = 0, ownerY = 0, ownerW = 0, ownerH = 0;
    const bool centred = ownerGeometry(owner, &ownerX, &ownerY, &ownerW, &ownerH);
    int sx, sy, sw, sh;
    if (centred) Fl::screen_work_area(sx, sy, sw, sh, ownerX + ownerW / 2, ownerY + ownerH / 2);
    else Fl::screen_work_area(sx, sy, sw, sh);
    const int maxW = std::max(px(240), sw - px(40)), maxH = std::max(px(160), sh - px(80));
    fl_font(FL_HELVETICA, fontSize);
    int tw = 0, th = 0;
    fl_measure(text, tw, th, 0);
    const int maxTextW = std::min(px(560), maxW - 2 * pad - iconW);
    if (tw > maxTextW) {  // long texts wrap instead of making a very wide box
        tw = maxTextW;
        th = 0;
        fl_measure(text, tw, th, 0);
        tw = std::min(tw, maxTextW);  // a word longer than a line is cut
    }
    int w = pad + iconW + tw + pad;
    int minW = pad + buttonCount * (bw + gap) + pad;
    if (w < minW) w = minW;
    if (w < px(240)) w = px(240);
    // The caption may be the only place a long name appears (a file's path):
    // the box is wide enough for the title bar to show it, with room for
    // the window manager's buttons.
    fl_font(FL_HELVETICA_BOLD, fontSize);
    const int captionW = static_cast<int>(fl_width(caption)) + px(120);
    w = std::min(std::max(w, captionW), maxW);
    int textH = th < px(40) ? px(40) : th;
    int h = std::min(pad + textH + pad + bh + pad, maxH);
    textH = h - 3 * pad - bh;

    Fl_Window win(w, h, caption);
    win.set_modal();
    int answer = closeAnswer;
    std::vector<Answer> answers(static_cast<size_t>(buttonCount));
    if (iconText) {
        Fl_Box* icon = new Fl_Box(pad, pad, px(36), px(36), iconText);
        icon->box(FL_OVAL_BOX);
        icon->color(iconColor);
        icon->labelcolor(FL_WHITE);
        icon->labelfont(FL_HELVETICA_BOLD);
        icon->labelsize(px(22));
    }
    new PlainText(pad + iconW, pad, tw, textH, text, fontSize);
    int x = w - pad - buttonCount * (bw + gap) + gap;
    for (int i = 0; i < buttonCount; ++i) {
        Fl_Button* b = (i == 0) ? new Fl_Return_Button(x, h - pad - bh, bw, bh, buttons[i].label)
                                : new Fl_Button(x, h - pad - bh, bw, bh, buttons[i].label);
        b->labelsize(fontSize);
        Answer& a = answers[static_cast<size_t>(i)];
        a = Answer{&answer, buttons[i].id, &win};
        b->callback(onButton, &a);
        x += bw + gap;
    }
    win.end();
    if (centred) {
        // A box that belongs to a window stands in the middle of it.
        int x = ownerX + (ownerW - w) / 2, y = ownerY + (ownerH - h) / 2;
        win.position(std::max(sx, std::min(x, sx + sw - w)), std::max(sy, std::min(y, sy + sh - h)));
    } else {
        win.hotspot(&win);
    }
    win.show();
    // A termination request (SIGTERM, Ctrl+C) closes the box as its close
    // button would, so that the run can end through its own loop. The
    // signal interrupts the wait; the time-out covers one that lands just
    // before it.
    // The keyboard is the box's as soon as it is on the screen.
    bool keyboard = false;
    while (win.shown() && !terminationRequested()) {
        if (!keyboard) keyboard = giveKeyboardTo(&win);
        Fl::wait(keyboard ? 0.25 : 0.02);
    }
    win.hide();
    Fl::flush();  // take the box off the screen before the caller goes on
    return answer;
}

}  // namespace platform
