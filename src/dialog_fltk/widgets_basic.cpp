/*
 * Small FLTK widgets for a dialog's plain controls. Each keeps its own copy of its text, and most
 * draw themselves on FL_NO_BOX, leaving the background to whatever lies beneath. Static text is
 * drawn in one call, or, when clipped_ is set, as the lines that shownLines fits into its box.
 * Static text can also act as a clickable label that sends STN_CLICKED.
 */
#include "dialog_fltk/widgets_basic.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <vector>

#include "config_ui/text_fit.h"

namespace dlg {

PushButtonWidget::PushButtonWidget(int x, int y, int w, int h, const char* text, bool isDefault)
    : Fl_Button(x, y, w, h), text_(text ? text : ""), default_(isDefault) {
    // label() keeps only the pointer, so text_ must own the characters for as long as the widget
    // lives.
    label(text_.c_str());
    // Clearing SHORTCUT_LABEL shows '&' in the text as it stands instead of marking a shortcut.
    clear_flag(SHORTCUT_LABEL);
}

void PushButtonWidget::draw() {
    Fl_Button::draw();
    // A default button gets an extra dark frame, but only while it is active.
    if (default_ && active_r()) {
        fl_color(FL_DARK3);
        fl_rect(x(), y(), w(), h());
    }
}

StaticWidget::StaticWidget(int x, int y, int w, int h, const char* text, bool wordWrap)
    : Fl_Box(x, y, w, h), text_(text ? text : ""), wrap_(wordWrap) {
    box(FL_NO_BOX);
}

void StaticWidget::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // The text has no background of its own and the pages paint none
    // either: the window repaints everything under the text's box, so that
    // the old text goes and the frames around it stay.
    if (Fl_Window* top = window()) top->damage(FL_DAMAGE_ALL, x(), y(), w(), h());
    else redraw();
}

void StaticWidget::draw() {
    fl_font(labelfont(), labelsize());
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    if (!clipped_) {
        // No symbols: "@" in a text is shown as it stands.
        Fl_Align align = FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE;
        if (wrap_) align |= FL_ALIGN_WRAP;
        fl_draw(text_.c_str(), x(), y(), w(), h(), align, nullptr, 0);
        return;
    }
    // Clipped text is drawn line by line from the first baseline, clipped to the box.
    const std::vector<std::string> lines = shownLines();
    const int lineHeight = fl_height();
    fl_push_clip(x(), y(), w(), h());
    // The first baseline is one line height down, less the font's descent.
    int baseline = y() + lineHeight - fl_descent();
    for (const std::string& line : lines) {
        fl_draw(line.c_str(), static_cast<int>(line.size()), x(), baseline);
        baseline += lineHeight;
    }
    fl_pop_clip();
}

std::vector<std::string> StaticWidget::shownLines() const {
    // A text kept inside its box shows whole lines only, and a cut text
    // ends with an ellipsis.
    fl_font(labelfont(), labelsize());
    const TextWidth measure = [](const std::string& t) { return fl_width(t.c_str(), static_cast<int>(t.size())); };
    // Wrapped text gets as many lines as whole line heights fit (a 40-pixel box with 14-pixel
    // lines takes 2); unwrapped text is shortened line by line to the width.
    return wrap_ ? fitLines(text_, w(), h() / fl_height(), measure) : elideLines(text_, w(), measure);
}

int StaticWidget::handle(int event) {
    switch (event) {
        case FL_ENTER:
            if (handCursor_ && window()) window()->cursor(FL_CURSOR_HAND);
            // Answering 1 here keeps FL_MOVE and FL_LEAVE coming, which the cursor change needs.
            return clickable_ || handCursor_ ? 1 : 0;
        case FL_LEAVE:
            if (handCursor_ && window()) window()->cursor(FL_CURSOR_DEFAULT);
            return clickable_ || handCursor_ ? 1 : 0;
        case FL_MOVE: return clickable_ || handCursor_ ? 1 : 0;
        // Only a left press is taken. The click is sent on release, and only when the mouse is
        // still inside, so dragging off cancels it.
        case FL_PUSH: return clickable_ && Fl::event_button() == FL_LEFT_MOUSE ? 1 : 0;
        case FL_RELEASE:
            if (clickable_ && Fl::event_inside(this)) clickTarget_.send(STN_CLICKED);
            return clickable_ ? 1 : 0;
        default: return 0;
    }
}

GroupBoxWidget::GroupBoxWidget(int x, int y, int w, int h, const char* text)
    : Fl_Box(x, y, w, h), text_(text ? text : "") {
    box(FL_NO_BOX);
}

void GroupBoxWidget::draw() {
    fl_font(labelfont(), labelsize());
    // The frame starts half a text line down so that the caption sits across its top edge.
    const int half = text_.empty() ? 0 : fl_height() / 2;
    draw_box(FL_ENGRAVED_FRAME, x(), y() + half, w(), h() - half, color());
    if (text_.empty()) return;
    int tw = static_cast<int>(fl_width(text_.c_str())) + 4;
    int tx = x() + 8;
    fl_color(color());
    // Background fill behind the caption hides the frame line there; the caption starts 8 pixels
    // in, with 2 pixels of padding on each side.
    fl_rectf(tx, y(), tw, fl_height());
    fl_color(labelcolor());
    fl_draw(text_.c_str(), tx + 2, y(), tw, fl_height(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
}

// At least 2 pixels high, enough for the dark line and the light line.
EtchedLineWidget::EtchedLineWidget(int x, int y, int w, int h) : Fl_Box(x, y, w, h < 2 ? 2 : h) {
    box(FL_NO_BOX);
}

void EtchedLineWidget::draw() {
    fl_color(FL_DARK2);
    fl_xyline(x(), y(), x() + w() - 1);
    fl_color(FL_LIGHT3);
    fl_xyline(x(), y() + 1, x() + w() - 1);
}

PictureWidget::PictureWidget(int x, int y, int w, int h, std::unique_ptr<Fl_Image> image)
    : Fl_Box(x, y, w, h), image_(std::move(image)) {
    box(FL_NO_BOX);
}

void PictureWidget::draw() {
    if (!image_) return;
    // The image is drawn at its own size from the top-left corner, and anything beyond the box is
    // clipped.
    fl_push_clip(x(), y(), w(), h());
    image_->draw(x(), y());
    fl_pop_clip();
}

}  // namespace dlg
