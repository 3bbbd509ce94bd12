/*
 * Implements the check-list box on top of FLTK's abstract browser, which walks the entries through
 * item_first, item_next and item_prev and draws each one through item_draw. Entries live in items_
 * as heap objects whose index field equals their position, so a browser item pointer turns into an
 * index at once. selected_ holds the selection, and the browser's select hooks only write to it.
 * Only userSelect and userToggle send notifications.
 */
#include "dialog_fltk/widget_check_list.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace dlg {

CheckListWidget::CheckListWidget(int x, int y, int w, int h, NotifyTarget target)
    : Fl_Browser_(x, y, w, h), target_(target) {
    type(FL_HOLD_BROWSER);
    box(FL_DOWN_BOX);
    color(FL_BACKGROUND2_COLOR);
    has_scrollbar(VERTICAL);
    // Without FL_WHEN_CHANGED the browser would only report on release of
    // the mouse; our own handling sends every notification itself.
    when(FL_WHEN_CHANGED);
}

// Clears the browser's cached item pointers before items_ frees the entries they point to.
CheckListWidget::~CheckListWidget() { new_list(); }

void CheckListWidget::clearItems() {
    new_list();  // forget cached item pointers before the items go
    items_.clear();
    selected_ = -1;
    redraw();
}

int CheckListWidget::addItem(const std::string& text) {
    int index = count();
    // The entry records its own position, which indexOf relies on; this holds because entries are
    // only appended or all cleared together.
    items_.push_back(std::unique_ptr<Item>(new Item{index, text, false}));
    redraw_lines();
    redraw();
    return index;
}

const std::string& CheckListWidget::itemText(int index) const {
    // Out-of-range indexes get a reference to this static empty string, so the returned reference
    // always stays valid.
    static const std::string empty;
    return index >= 0 && index < count() ? items_[index]->text : empty;
}

bool CheckListWidget::checked(int index) const {
    return index >= 0 && index < count() && items_[index]->checked;
}

void CheckListWidget::setChecked(int index, bool on) {
    if (index < 0 || index >= count()) return;
    items_[index]->checked = on;
    redraw_line(items_[index].get());
}

bool CheckListWidget::setSelected(int index) {
    if (index < 0 || index >= count()) return false;
    selected_ = index;
    // display scrolls the browser so that the newly selected entry is in view.
    display(items_[index].get());
    redraw();
    return true;
}

void CheckListWidget::userSelect(int index) {
    // Picking the entry that is already selected sends nothing.
    if (index < 0 || index >= count() || index == selected_) return;
    setSelected(index);
    target_.send(LBN_SELCHANGE);
}

void CheckListWidget::userToggle(int index) {
    if (index < 0 || index >= count()) return;
    setChecked(index, !items_[index]->checked);
    target_.send(CLBN_CHKCHANGE);
}

bool CheckListWidget::moveSelection(int key) {
    if (count() == 0) return false;
    // Counts the rows that fit in the inner height, at least 1. For example, a 100-pixel list
    // whose box takes 4 pixels, with 17-pixel rows, gives 96/17 = 5.
    int rows = std::max(1, (h() - Fl::box_dh(box())) / std::max(1, item_height(nullptr)));
    int s = selected_;
    switch (key) {
        // With nothing selected, every movement key except End selects the first entry.
        case FL_Up: s = s < 0 ? 0 : s - 1; break;
        case FL_Down: s = s < 0 ? 0 : s + 1; break;
        case FL_Page_Up: s = s < 0 ? 0 : s - rows; break;
        case FL_Page_Down: s = s < 0 ? 0 : s + rows; break;
        case FL_Home: s = 0; break;
        case FL_End: s = count() - 1; break;
        default: return false;
    }
    // Clamped into range: Page_Down from entry 8 of 10 with 5 rows lands on 9. If the result is
    // the current selection, userSelect sends nothing.
    userSelect(std::clamp(s, 0, count() - 1));
    return true;
}

int CheckListWidget::handle(int event) {
    int bx, by, bw, bh;
    bbox(bx, by, bw, bh);
    switch (event) {
        case FL_PUSH: {
            // Presses outside the item area fall through to the browser, which runs the scroll
            // bar.
            if (!Fl::event_inside(bx, by, bw, bh)) break;  // the scroll bar
            if (Fl::visible_focus()) take_focus();
            int index = indexOf(find_item(Fl::event_y()));
            // A click below the last entry is consumed without changing anything.
            if (index < 0) return 1;
            userSelect(index);
            // The check box cell spans boxSize()+4 pixels from the item area's left edge. A click
            // there selects the entry first and then flips its mark.
            if (Fl::event_x() < bx + boxSize() + 4) userToggle(index);
            return 1;
        }
        case FL_FOCUS:
        case FL_UNFOCUS:
            // The list takes the focus (the toolkit's single-selection
            // browser would refuse it) and shows that it has it.
            if (!Fl::visible_focus() || !visible_focus()) return 0;
            redraw();
            return 1;
        case FL_DRAG:
        case FL_RELEASE:
            if (Fl::event_inside(bx, by, bw, bh) && !Fl::pushed()) return 1;
            break;
        case FL_KEYBOARD:
            // Space flips the selected entry's mark; with nothing selected, the key goes on to the
            // movement keys and then to the browser.
            if (Fl::event_key() == ' ' && selected_ >= 0) {
                userToggle(selected_);
                return 1;
            }
            if (moveSelection(Fl::event_key())) return 1;
            break;
        default: break;
    }
    return Fl_Browser_::handle(event);
}

void CheckListWidget::draw() {
    Fl_Browser_::draw();
    // The frame is drawn only when the list is focused with no selection; a selected entry shows
    // the focus itself in item_draw.
    if (Fl::focus() != this || selected_ >= 0) return;
    // Focused without a selection: a dotted frame around the entries.
    int bx, by, bw, bh;
    bbox(bx, by, bw, bh);
    fl_color(FL_FOREGROUND_COLOR);
    fl_line_style(FL_DOT);
    fl_rect(bx + 1, by + 1, bw - 2, bh - 2);
    fl_line_style(0);
}

void* CheckListWidget::item_first() const { return items_.empty() ? nullptr : items_.front().get(); }

void* CheckListWidget::item_next(void* item) const {
    int i = indexOf(item) + 1;
    // indexOf(nullptr) is -1, so the i > 0 test rejects a null item, and past the last entry the
    // browser gets null.
    return i > 0 && i < count() ? items_[i].get() : nullptr;
}

void* CheckListWidget::item_prev(void* item) const {
    int i = indexOf(item) - 1;
    return i >= 0 && i < count() ? items_[i].get() : nullptr;
}

// The check box cell is the text size plus 2: size 14 gives a 16-pixel cell, drawn by item_draw as
// a 14-pixel box.
int CheckListWidget::boxSize() const { return textsize() + 2; }

// Rows are 5 pixels taller than the text, so size 14 gives 19-pixel rows.
int CheckListWidget::item_height(void*) const { return textsize() + 5; }

int CheckListWidget::item_width(void* item) const {
    fl_font(textfont(), textsize());
    // Width is the box cell plus an 8-pixel gap plus the text width; item_draw starts the text at
    // boxSize()+6.
    return boxSize() + 8 + static_cast<int>(fl_width(static_cast<Item*>(item)->text.c_str()));
}

void CheckListWidget::item_draw(void* item, int x, int y, int w, int h) const {
    const Item* it = static_cast<const Item*>(item);
    const int size = boxSize() - 2;
    // The box sits 2 pixels in and is centred vertically: size 14 in a 19-pixel row gives by = y +
    // 2.
    const int bx = x + 2, by = y + (h - size) / 2;
    fl_draw_box(FL_DOWN_BOX, bx, by, size, size, FL_BACKGROUND2_COLOR);
    if (it->checked) {
        // A tick drawn with two thick strokes.
        fl_color(FL_FOREGROUND_COLOR);
        // The stroke is at least 2 pixels wide. The tick runs from (1/4, 1/2) down to (5/12, 3/4)
        // and up to (3/4, 1/4) of the box; size 14 gives (3,7), (5,10) and (10,3).
        fl_line_style(FL_SOLID, std::max(2, size / 6));
        fl_line(bx + size / 4, by + size / 2, bx + size * 5 / 12, by + size * 3 / 4);
        fl_line(bx + size * 5 / 12, by + size * 3 / 4, bx + size * 3 / 4, by + size / 4);
        fl_line_style(0);
    }
    const bool sel = it->index == selected_;
    // The selected entry is drawn on the selection colour, so its text colour is chosen to
    // contrast with that colour.
    Fl_Color text = sel ? fl_contrast(textcolor(), selection_color()) : textcolor();
    fl_color(active_r() ? text : fl_inactive(text));
    fl_font(textfont(), textsize());
    int tx = x + boxSize() + 6;
    fl_draw(it->text.c_str(), tx, y, w - (tx - x), h, FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP,
            nullptr, 0);
    if (sel && Fl::focus() == this) {
        // The focus: a dotted frame around the selected entry.
        fl_color(fl_contrast(FL_FOREGROUND_COLOR, selection_color()));
        fl_line_style(FL_DOT);
        fl_rect(x, y, w, h);
        fl_line_style(0);
    }
}

// The browser's select hook only mirrors into selected_; deselecting some other entry leaves the
// selection alone.
void CheckListWidget::item_select(void* item, int on) {
    int i = indexOf(item);
    if (on) selected_ = i;
    else if (selected_ == i) selected_ = -1;
}

// The selected_ >= 0 test stops a null item (index -1) from counting as selected when nothing is
// selected.
int CheckListWidget::item_selected(void* item) const { return indexOf(item) == selected_ && selected_ >= 0; }

}  // namespace dlg
