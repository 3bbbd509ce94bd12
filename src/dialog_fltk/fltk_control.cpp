/*
 * Adapts one FLTK widget to the toolkit's Control interface. It also keeps a process-wide map from
 * widget to control, which FltkControl::of uses to turn the focused widget back into its control.
 * Each kind-specific call finds its widget class with dynamic_cast. On a widget of another class
 * it does nothing or gives a neutral answer: -1 for indices, 0 for counts, ranges, positions and
 * tab data, and false or unchecked for tests.
 */
#include "dialog_fltk/fltk_control.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <map>

#include "dialog_fltk/widget_check_list.h"
#include "dialog_fltk/widget_tabs.h"
#include "dialog_fltk/widget_track_bar.h"
#include "dialog_fltk/widgets_basic.h"

namespace dlg {

namespace {

// Every live control by its widget, so that the focused widget leads back
// to its control whichever dialog built it.
std::map<const Fl_Widget*, FltkControl*>& controlsByWidget() {
    // A function-local static exists before the first control registers, whatever the order of
    // static initialisation.
    static std::map<const Fl_Widget*, FltkControl*> controls;
    return controls;
}

}  // namespace

FltkControl::FltkControl(res::ControlKind kind, Fl_Widget* widget) : kind_(kind), widget_(widget) {
    // A second control over the same widget replaces the first in the map.
    if (widget_) controlsByWidget()[widget_] = this;
}

FltkControl::~FltkControl() {
    auto it = controlsByWidget().find(widget_);
    // Comparing it->second keeps a replaced control from erasing the entry of the control that
    // replaced it.
    if (it != controlsByWidget().end() && it->second == this) controlsByWidget().erase(it);
}

FltkControl* FltkControl::of(const Fl_Widget* widget) {
    auto it = controlsByWidget().find(widget);
    return it == controlsByWidget().end() ? nullptr : it->second;
}

void FltkControl::enable(bool on) {
    if (on) widget_->activate();
    else widget_->deactivate();
}

bool FltkControl::enabled() const { return widget_->active(); }

void FltkControl::show(bool on) {
    if (on) widget_->show();
    else widget_->hide();
    // The parent is redrawn so that the area a hidden widget leaves behind is repainted.
    if (widget_->parent()) widget_->parent()->redraw();
}

// visible_r also needs every parent to be visible, so a control on a hidden page reads as not
// visible.
bool FltkControl::visible() const { return widget_->visible_r(); }

void FltkControl::setText(const std::string& text) {
    if (StaticWidget* s = staticText()) {
        s->setText(text);
        return;
    }
    // Fl_Widget::label keeps only the pointer, so the caption lives in text_ and the label is set
    // again after each assignment.
    text_ = text;
    widget_->label(text_.c_str());
    widget_->redraw();
}

std::string FltkControl::text() const {
    if (StaticWidget* s = staticText()) return s->text();
    // A widget without a label reads as empty text.
    return widget_->label() ? widget_->label() : "";
}

RECT FltkControl::bounds() const {
    return RECT{widget_->x(), widget_->y(), widget_->x() + widget_->w(), widget_->y() + widget_->h()};
}

void FltkControl::setBounds(const RECT& b) {
    // The parent is redrawn before the resize so that the old area gets repainted too.
    if (widget_->parent()) widget_->parent()->redraw();
    widget_->resize(b.left, b.top, b.right - b.left, b.bottom - b.top);
    widget_->redraw();
}

bool FltkControl::takeFocus() { return widget_->take_focus() != 0; }

void FltkControl::click() {
    // A click on a widget that is inactive, or that has an inactive parent, is ignored.
    if (!widget_->active_r()) return;
    // A check box toggles itself on a click before it reports it.
    if (kind_ == res::ControlKind::CheckBox)
        if (auto* b = dynamic_cast<Fl_Button*>(widget_)) b->value(!b->value());
    // For builder-made buttons and check boxes, this callback is sendClicked, so a programmatic
    // click notifies the sink like a real one.
    widget_->do_callback();
}

int FltkControl::check() const {
    auto* b = dynamic_cast<Fl_Button*>(widget_);
    return b && b->value() ? 1 : 0;
}

void FltkControl::setCheck(int state) {
    // Any nonzero state checks the box; there is no third state.
    if (auto* b = dynamic_cast<Fl_Button*>(widget_)) b->value(state ? 1 : 0);
}

StaticWidget* FltkControl::staticText() const { return dynamic_cast<StaticWidget*>(widget_); }

void FltkControl::setTextColor(unsigned char red, unsigned char green, unsigned char blue) {
    if (StaticWidget* s = staticText()) {
        s->labelcolor(fl_rgb_color(red, green, blue));
        s->redraw();
    }
}

void FltkControl::setHandCursor(bool on) {
    if (StaticWidget* s = staticText()) s->setHandCursor(on);
}

CheckListWidget* FltkControl::list() const { return dynamic_cast<CheckListWidget*>(widget_); }

void FltkControl::clearItems() {
    if (CheckListWidget* l = list()) l->clearItems();
}

int FltkControl::addItem(const std::string& text) { return list() ? list()->addItem(text) : -1; }

int FltkControl::itemCount() const { return list() ? list()->count() : 0; }

int FltkControl::selection() const { return list() ? list()->selected() : -1; }

bool FltkControl::setSelection(int index) { return list() && list()->setSelected(index); }

bool FltkControl::itemChecked(int index) const { return list() && list()->checked(index); }

void FltkControl::setItemChecked(int index, bool on) {
    if (CheckListWidget* l = list()) l->setChecked(index, on);
}

TrackBarWidget* FltkControl::bar() const { return dynamic_cast<TrackBarWidget*>(widget_); }

void FltkControl::setRange(int minimum, int maximum) {
    if (TrackBarWidget* b = bar()) b->setRange(minimum, maximum);
}

int FltkControl::rangeMin() const { return bar() ? bar()->minimum() : 0; }
int FltkControl::rangeMax() const { return bar() ? bar()->maximum() : 0; }

void FltkControl::setPosition(int position) {
    if (TrackBarWidget* b = bar()) b->setPosition(position);
}

int FltkControl::position() const { return bar() ? bar()->position() : 0; }

TabsWidget* FltkControl::tabs() const { return dynamic_cast<TabsWidget*>(widget_); }

int FltkControl::insertTab(int index, const std::string& text) { return tabs() ? tabs()->insertItem(index, text) : -1; }

int FltkControl::tabCount() const { return tabs() ? tabs()->count() : 0; }

void FltkControl::setTabData(int index, LPARAM data) {
    if (TabsWidget* t = tabs()) t->setItemData(index, data);
}

LPARAM FltkControl::tabData(int index) const { return tabs() ? tabs()->itemData(index) : 0; }

int FltkControl::currentTab() const { return tabs() ? tabs()->current() : -1; }

void FltkControl::setCurrentTab(int index) {
    if (TabsWidget* t = tabs()) t->setCurrent(index);
}

bool FltkControl::tabRect(int index, RECT* rect) const { return tabs() && tabs()->itemRect(index, rect); }

}  // namespace dlg
