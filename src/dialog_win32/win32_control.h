// One control of a Windows dialog: the system's control window behind the
// toolkit's Control interface. The frame that holds it passes on what the
// system reports (commands, notifications, scrolls, drawing requests of the
// check list) and the control turns them into the dialogs' notifications.
#pragma once

#include <string>
#include <vector>

#include "config_ui/toolkit.h"
#include "platform/win32_windows.h"

namespace dlg {

class Win32Control : public Control {
public:
    Win32Control(const res::ControlTemplate& entry, HWND window, NotifySink* sink);
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    // The live control of a window; null for windows of no control.
    static Win32Control* of(HWND window);
    HWND hwnd() const { return hwnd_; }
    int id() const { return target_.id; }

    res::ControlKind kind() const override { return kind_; }
    void enable(bool on) override;
    bool enabled() const override;
    void show(bool on) override;
    bool visible() const override;
    void setText(const std::string& text) override;
    std::string text() const override;
    RECT bounds() const override;
    void setBounds(const RECT& bounds) override;
    bool takeFocus() override;
    void click() override;

    int check() const override;
    void setCheck(int state) override;

    void setTextColor(unsigned char red, unsigned char green, unsigned char blue) override;
    void setHandCursor(bool on) override { handCursor_ = on; }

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

    // What the system reported; each answers what the dialog procedure
    // returns for it.
    void onCommand(int code);
    LRESULT onNotify(int code);
    void onScroll(int code);
    void drawItem(const DRAWITEMSTRUCT& item) const;
    // A coloured text: its colour (false for the system's).
    bool textColor(COLORREF* color) const;
    bool handCursor() const { return handCursor_; }

private:
    static LRESULT CALLBACK listProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void toggleItem(int index);
    // A static's text as it fits its box, in the control's own font.
    std::string fittedText() const;

    res::ControlKind kind_;
    uint32_t style_;
    HWND hwnd_;
    NotifyTarget target_;
    std::vector<bool> checks_;  // check list: one mark per entry
    WNDPROC listDefault_ = nullptr;
    bool colored_ = false;
    COLORREF color_ = 0;
    bool handCursor_ = false;
    // A static whose text the program set: that text, whole (the window
    // shows it fitted to the box).
    bool textSet_ = false;
    std::string text_;
};

}  // namespace dlg
