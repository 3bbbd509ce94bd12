// The FLTK frame of a dialog: a modal top-level window or a page group
// inside a tab control, with the widgets its template built. The modal
// window reports its moves, turns its close box into Cancel, offers every
// key to its dialog before FLTK delivers it, and keeps the windows its
// dialog owns above itself.
#pragma once

#include <memory>
#include <vector>

#include "config_ui/toolkit.h"
#include "dialog_fltk/dialog_builder.h"
#include "dialog_fltk/fltk_control.h"

class Fl_Group;
class Fl_Window;

namespace dlg {

class DialogWindow;

class FltkFrame : public DialogFrame {
public:
    // A hidden modal window of the template's size, centred on the screen
    // when the template asks for it.
    static std::unique_ptr<FltkFrame> modal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                            FrameSink& sink);
    // A hidden page group at the top-left corner of host.
    static std::unique_ptr<FltkFrame> page(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                           Fl_Group* host, FrameSink& sink);
    ~FltkFrame() override;
    FltkFrame(const FltkFrame&) = delete;
    FltkFrame& operator=(const FltkFrame&) = delete;

    Control* control(std::size_t index) const override;
    Control* focusedControl() const override;
    bool controlScreenRect(const Control& control, RECT* rect) const override;
    HWND hwnd() const override;
    void setTitle(const std::string& title) override;
    void show(bool on) override;
    bool visible() const override;
    void move(int x, int y, int width, int height) override;
    void keepAbove(HWND owned) override { keptAbove_ = owned; }

    void openModal() override;
    void takeKeyboard() override;
    void runModalLoop(const std::function<bool()>& goOn) override;
    void closeModal() override;

    // The page group or the modal window.
    Fl_Group* group() const { return group_; }
    // The window the frame lies in.
    Fl_Window* window() const;
    // Puts the window this frame keeps above itself back on top.
    void raiseOwned() const;

private:
    FltkFrame() = default;
    void adopt(std::vector<BuiltControl> built, std::size_t count);

    Fl_Group* group_ = nullptr;
    DialogWindow* modalWindow_ = nullptr;
    std::vector<BuiltControl> built_;
    std::vector<std::unique_ptr<FltkControl>> controls_;  // by template entry
    HWND keptAbove_ = nullptr;
};

}  // namespace dlg
