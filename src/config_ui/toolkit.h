// What the dialogs need of a window toolkit, and nothing of any particular
// one: the controls a template built, the dialog's frame (a modal window or
// a page inside another dialog's control) and the way the toolkit's loop
// serves the platform's own windows. The dialogs, their pages and their
// rules are written against these interfaces only; a backend (FLTK here,
// native controls elsewhere) implements them. Notifications come back
// through NotifySink (notify.h), the frame's own events through FrameSink.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "config_ui/notify.h"
#include "platform/win_types.h"
#include "resources/dialog_template.h"
#include "resources/dialog_units.h"

namespace dlg {

// One control a template built. The calls of the first group work on every
// kind; the others belong to one kind each and do nothing (answering 0, -1
// or false) on a control of another kind, so that a handle bound to the
// wrong control stays harmless.
class Control {
public:
    virtual ~Control() = default;
    virtual res::ControlKind kind() const = 0;

    // Every kind.
    virtual void enable(bool on) = 0;
    virtual bool enabled() const = 0;
    virtual void show(bool on) = 0;
    // Shown, and so is everything it lies in.
    virtual bool visible() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    // Place and size (left, top, right, bottom) in the coordinates the
    // backend places its controls in; setBounds takes the same.
    virtual RECT bounds() const = 0;
    virtual void setBounds(const RECT& bounds) = 0;
    // Takes the keyboard focus if it accepts it (shown, enabled, a tab stop).
    virtual bool takeFocus() = 0;
    // What a click of the user does, notification included.
    virtual void click() = 0;

    // Check boxes (a push button is never checked).
    virtual int check() const { return 0; }
    virtual void setCheck(int state) { (void)state; }

    // Texts.
    virtual void setTextColor(unsigned char red, unsigned char green, unsigned char blue) {
        (void)red, (void)green, (void)blue;
    }
    virtual void setHandCursor(bool on) { (void)on; }

    // Check-list boxes. Changes made through these send nothing.
    virtual void clearItems() {}
    virtual int addItem(const std::string& text) { (void)text; return -1; }  // index of the new entry
    virtual int itemCount() const { return 0; }
    virtual int selection() const { return -1; }  // -1 when nothing is selected
    virtual bool setSelection(int index) { (void)index; return false; }  // false when out of range
    virtual bool itemChecked(int index) const { (void)index; return false; }
    virtual void setItemChecked(int index, bool on) { (void)index, (void)on; }

    // Track bars.
    virtual void setRange(int minimum, int maximum) { (void)minimum, (void)maximum; }
    virtual int rangeMin() const { return 0; }
    virtual int rangeMax() const { return 0; }
    virtual void setPosition(int position) { (void)position; }  // clamped into the range
    virtual int position() const { return 0; }

    // Tab controls. The current tab changes here without notifications.
    virtual int insertTab(int index, const std::string& text) { (void)index, (void)text; return -1; }
    virtual int tabCount() const { return 0; }
    virtual void setTabData(int index, LPARAM data) { (void)index, (void)data; }
    virtual LPARAM tabData(int index) const { (void)index; return 0; }
    virtual int currentTab() const { return -1; }  // -1 while there are no tabs
    virtual void setCurrentTab(int index) { (void)index; }
    // A tab's rectangle in the control's own coordinates.
    virtual bool tabRect(int index, RECT* rect) const { (void)index, (void)rect; return false; }
};

// What a frame reports to its dialog besides the controls' notifications.
class FrameSink : public NotifySink {
public:
    // The modal window moved on the screen; (x, y) is where its inside is now.
    virtual void frameMoved(int x, int y) = 0;
    // A key bound for the modal window, before the toolkit delivers it to a
    // control: virtualKey is the key's virtual-key code (the dialogs' rules
    // know VK_RETURN and VK_ESCAPE; a backend may pass 0 for every other
    // key); pressed is false for a release (and for a toolkit's second
    // offering of the same press). True consumes the key.
    virtual bool frameKey(int virtualKey, bool pressed) = 0;
};

// The window of one dialog, with the controls its template built.
class DialogFrame {
public:
    virtual ~DialogFrame() = default;

    // The control of the template's entry index (template order); null when
    // the toolkit could not build it.
    virtual Control* control(std::size_t index) const = 0;
    // The control that has the keyboard focus, in this frame's window
    // (pages included); null when none has it.
    virtual Control* focusedControl() const = 0;
    // A control's rectangle in screen coordinates; false while the frame is
    // not on the screen or the control is not one of this window's.
    virtual bool controlScreenRect(const Control& control, RECT* rect) const = 0;
    // The handle of the top-level window the frame lies in; null while it is
    // not on the screen.
    virtual HWND hwnd() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void show(bool on) = 0;
    virtual bool visible() const = 0;
    // Places a page in its parent control's client coordinates.
    virtual void move(int x, int y, int width, int height) = 0;
    // A window of the platform layer that this frame's window owns and that
    // stays above it.
    virtual void keepAbove(HWND owned) = 0;

    // The modal frame's life: put on the screen with its keys offered to the
    // sink first; take the keyboard once the dialog has initialised itself;
    // run the toolkit's loop for as long as goOn answers true and the window
    // is open; and close.
    virtual void openModal() {}
    virtual void takeKeyboard() {}
    virtual void runModalLoop(const std::function<bool()>& goOn) { (void)goOn; }
    virtual void closeModal() {}
};

// Answers true when it has handled the message itself (it is not dispatched).
using PreTranslateHook = std::function<bool(const MSG&)>;

// Serves the platform's window messages while it lives.
class WindowMessageService {
public:
    virtual ~WindowMessageService() = default;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Once, before the first dialog of the process: the toolkit's look.
    virtual void prepare() {}
    // A hidden top-level window built from the template, sized in units.
    virtual std::unique_ptr<DialogFrame> createModal(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                                     FrameSink& sink) = 0;
    // A hidden page built from the template inside parent, a control of a
    // frame of this toolkit; null when parent cannot hold a page.
    virtual std::unique_ptr<DialogFrame> createPage(const res::DialogTemplate& dialog, const res::DialogUnits& units,
                                                    Control& parent, FrameSink& sink) = 0;
    // Dispatches the messages of the platform layer's own windows (and their
    // timers) from the toolkit's loop, offering each to hook first.
    virtual std::unique_ptr<WindowMessageService> serveWindowMessages(PreTranslateHook hook) = 0;
};

}  // namespace dlg
