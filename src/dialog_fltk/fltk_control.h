// The toolkit's control interface over one FLTK widget that a template
// built: each call reaches the widget class of its kind and does nothing on
// a widget of another kind. The widget belongs to its FLTK group; the
// control only points at it.
#pragma once

#include <string>

#include "config_ui/toolkit.h"

class Fl_Widget;

namespace dlg {

class CheckListWidget;
class StaticWidget;
class TabsWidget;
class TrackBarWidget;

class FltkControl : public Control {
public:
    FltkControl(res::ControlKind kind, Fl_Widget* widget);
    ~FltkControl() override;
    FltkControl(const FltkControl&) = delete;
    FltkControl& operator=(const FltkControl&) = delete;

    Fl_Widget* widget() const { return widget_; }
    // The control of a widget the builder made; null for any other widget.
    static FltkControl* of(const Fl_Widget* widget);

    res::ControlKind kind() const override { return kind_; }
    void enable(bool on) override;
    bool enabled() const override;
    void show(bool on) override;
    bool visible() const override;
    void setText(const std::string& text) override;
    std::string text() const override;
    // In the coordinates of the widget's window, as FLTK places widgets.
    RECT bounds() const override;
    void setBounds(const RECT& bounds) override;
    bool takeFocus() override;
    void click() override;

    int check() const override;
    void setCheck(int state) override;

    void setTextColor(unsigned char red, unsigned char green, unsigned char blue) override;
    void setHandCursor(bool on) override;

    void clearItems() override;
    int addItem(const std::string& text) override;
    int itemCount() const override;
    int selection() const override;
    bool setSelection(int index) override;
    bool itemChecked(int index) const override;
    void setItemChecked(int index, bool on) override;

    void setRange(int minimum, int maximum) override;
    int rangeMin() const override;
    int rangeMax() const override;
    void setPosition(int position) override;
    int position() const override;

    int insertTab(int index, const std::string& text) override;
    int tabCount() const override;
    void setTabData(int index, LPARAM data) override;
    LPARAM tabData(int index) const override;
    int currentTab() const override;
    void setCurrentTab(int index) override;
    bool tabRect(int index, RECT* rect) const override;

private:
    StaticWidget* staticText() const;
    CheckListWidget* list() const;
    TrackBarWidget* bar() const;
    TabsWidget* tabs() const;

    res::ControlKind kind_;
    Fl_Widget* widget_;
    std::string text_;  // keeps the caption alive for buttons
};

}  // namespace dlg
