// The in-memory dialog toolkit: dialogs built from their templates into
// plain records, with no display. Every control keeps the state of its kind
// and ignores the calls of other kinds, as the real toolkit's controls do;
// a test plays the user through the user* calls, which change the state and
// send the notifications a real control would.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config_ui/dialog.h"
#include "config_ui/toolkit.h"

namespace dlg {

class MemoryControl : public Control {
public:
    // frameShown tells whether the frame the control lies in is shown.
    MemoryControl(const res::ControlTemplate& t, const RECT& bounds, NotifySink& sink,
                  std::function<bool()> frameShown);
    ~MemoryControl() override;

    res::ControlKind kind() const override { return kind_; }
    int id() const { return id_; }
    void enable(bool on) override { enabled_ = on; }
    bool enabled() const override { return enabled_; }
    void show(bool on) override { shown_ = on; }
    bool visible() const override { return shown_ && frameShown_(); }
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }
    RECT bounds() const override { return bounds_; }
    void setBounds(const RECT& bounds) override { bounds_ = bounds; }
    bool takeFocus() override;
    bool hasFocus() const { return focused_ == this; }
    void click() override;

    int check() const override { return kind_ == res::ControlKind::CheckBox && checked_ ? 1 : 0; }
    void setCheck(int state) override;

    void clearItems() override;
    int addItem(const std::string& text) override;
    int itemCount() const override { return static_cast<int>(items_.size()); }
    int selection() const override { return selection_; }
    bool setSelection(int index) override;
    bool itemChecked(int index) const override;
    void setItemChecked(int index, bool on) override;

    void setRange(int minimum, int maximum) override;
    int rangeMin() const override { return kind_ == res::ControlKind::TrackBar ? min_ : 0; }
    int rangeMax() const override { return kind_ == res::ControlKind::TrackBar ? max_ : 0; }
    void setPosition(int position) override;
    int position() const override { return kind_ == res::ControlKind::TrackBar ? position_ : 0; }

    int insertTab(int index, const std::string& text) override;
    int tabCount() const override { return static_cast<int>(tabs_.size()); }
    void setTabData(int index, LPARAM data) override;
    LPARAM tabData(int index) const override;
    int currentTab() const override { return current_; }
    void setCurrentTab(int index) override;

    // The user: selects an entry of a list; flips an entry's check mark;
    // lets go of a track bar at a position; chooses a tab.
    void userSelect(int index);
    void userToggle(int index);
    void userSlide(int position);
    void userChooseTab(int index);

    static MemoryControl* focused() { return focused_; }
    static void clearFocus() { focused_ = nullptr; }

private:
    bool isList() const { return kind_ == res::ControlKind::CheckListBox; }
    struct Tab {
        std::string text;
        LPARAM data;
    };

    res::ControlKind kind_;
    int id_;
    NotifySink& sink_;
    std::function<bool()> frameShown_;
    bool enabled_;
    bool shown_ = true;
    std::string text_;
    RECT bounds_;
    bool checked_ = false;
    std::vector<std::pair<std::string, bool>> items_;
    int selection_ = -1;
    int min_ = 0, max_ = 100, position_ = 0;
    std::vector<Tab> tabs_;
    int current_ = -1;
    static MemoryControl* focused_;
};

class MemoryToolkit : public Toolkit {
public:
    std::unique_ptr<DialogFrame> createModal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                             FrameSink& sink) override;
    std::unique_ptr<DialogFrame> createPage(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                            Control& parent, FrameSink& sink) override;
    // Keeps the hook; the modal loop offers it every queued message.
    std::unique_ptr<WindowMessageService> serveWindowMessages(PreTranslateHook hook) override;

    // What the modal loop does on each turn, after the queued messages; the
    // loop ends when the dialog ends or after maxTurns turns.
    std::function<void()> onTurn;
    int maxTurns = 100;
    int pagesCreated = 0;
    // The hook of the live message service; empty while there is none.
    PreTranslateHook hook;
};

// The control of a dialog's id as the in-memory toolkit built it; null when
// the id is unknown or the dialog was built by another toolkit.
MemoryControl* memoryControl(const CDialog& dialog, int id);
// A key the user presses in a modal dialog of the in-memory toolkit: offered
// to the dialog, which applies its rules; answers whether it was consumed.
bool pressKey(CDialog& dialog, int virtualKey);

}  // namespace dlg
