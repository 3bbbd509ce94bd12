/*
 * Implements the in-memory dialog toolkit. MemoryToolkit builds a MemoryFrame for a modal dialog
 * or for a page on a tab control. Each frame makes one MemoryControl per template control, with
 * bounds converted from dialog units and offset by the frame's origin. Controls send their
 * notifications to the sink when a test calls their user methods, and one static pointer tracks
 * the focused control across every frame. The modal loop drains queued messages, offering each to
 * the hook kept by serveWindowMessages, for at most maxTurns turns.
 */
#include "support/memory_dialogs.h"

#include <algorithm>

#include "platform/window.h"

namespace dlg {

// A single focus for all controls of all frames; the destructor clears it, so it never points at a
// destroyed control.
MemoryControl* MemoryControl::focused_ = nullptr;

MemoryControl::MemoryControl(const res::ControlTemplate& t, const RECT& bounds, NotifySink& sink,
                             std::function<bool()> frameShown)
    : kind_(t.kind),
      id_(t.id),
      sink_(sink),
      frameShown_(std::move(frameShown)),
      enabled_(!(t.style & res::Disabled)),
      text_(t.text ? t.text : ""),
      bounds_(bounds) {}

MemoryControl::~MemoryControl() {
    if (focused_ == this) focused_ = nullptr;
}

bool MemoryControl::takeFocus() {
    // Frames, texts and pictures never take the focus.
    const bool focusable = kind_ != res::ControlKind::GroupBox && kind_ != res::ControlKind::Static &&
                           kind_ != res::ControlKind::Picture && kind_ != res::ControlKind::EtchedLine;
    // visible() requires the control and its frame both to be shown, so controls on a hidden page
    // cannot take the focus.
    if (!focusable || !enabled_ || !visible()) return false;
    focused_ = this;
    return true;
}

void MemoryControl::click() {
    if (!enabled_) return;
    // The check box flips before notifying, so the handler reads the new state; a static control
    // also sends BN_CLICKED.
    if (kind_ == res::ControlKind::CheckBox) checked_ = !checked_;
    if (kind_ == res::ControlKind::PushButton || kind_ == res::ControlKind::CheckBox ||
        kind_ == res::ControlKind::Static)
        sink_.notify(id_, BN_CLICKED);
}

void MemoryControl::setCheck(int state) {
    // Any nonzero state counts as checked; other kinds ignore the call.
    if (kind_ == res::ControlKind::CheckBox) checked_ = state != 0;
}

void MemoryControl::clearItems() {
    if (!isList()) return;
    items_.clear();
    // -1 means no selection.
    selection_ = -1;
}

int MemoryControl::addItem(const std::string& text) {
    if (!isList()) return -1;
    // New entries start unchecked; the returned index is the entry's position at the end of the
    // list.
    items_.emplace_back(text, false);
    return static_cast<int>(items_.size()) - 1;
}

bool MemoryControl::setSelection(int index) {
    if (!isList() || index < 0 || index >= itemCount()) return false;
    selection_ = index;
    return true;
}

bool MemoryControl::itemChecked(int index) const {
    return isList() && index >= 0 && index < itemCount() && items_[index].second;
}

void MemoryControl::setItemChecked(int index, bool on) {
    if (isList() && index >= 0 && index < itemCount()) items_[index].second = on;
}

void MemoryControl::setRange(int minimum, int maximum) {
    if (kind_ != res::ControlKind::TrackBar) return;
    min_ = minimum;
    max_ = maximum;
    // The current position is pulled into the new range, e.g. position 0 with a range of 10 to 20
    // becomes 10.
    position_ = std::clamp(position_, min_, max_);
}

void MemoryControl::setPosition(int position) {
    if (kind_ == res::ControlKind::TrackBar) position_ = std::clamp(position, min_, max_);
}

int MemoryControl::insertTab(int index, const std::string& text) {
    if (kind_ != res::ControlKind::TabControl || index < 0) return -1;
    // An index past the end appends, e.g. with 2 tabs an index of 5 inserts at 2 and returns 2.
    index = std::min(index, tabCount());
    tabs_.insert(tabs_.begin() + index, Tab{text, 0});
    // Only the first tab inserted becomes current; later inserts leave current_ unchanged.
    if (current_ < 0) current_ = 0;
    return index;
}

void MemoryControl::setTabData(int index, LPARAM data) {
    if (index >= 0 && index < tabCount()) tabs_[index].data = data;
}

// 0 for an index out of range.
LPARAM MemoryControl::tabData(int index) const { return index >= 0 && index < tabCount() ? tabs_[index].data : 0; }

void MemoryControl::setCurrentTab(int index) {
    if (index >= 0 && index < tabCount()) current_ = index;
}

void MemoryControl::userSelect(int index) {
    // Choosing the entry already selected, or one out of range, sends nothing.
    if (!isList() || index == selection_ || !setSelection(index)) return;
    sink_.notify(id_, LBN_SELCHANGE);
}

void MemoryControl::userToggle(int index) {
    if (!isList() || index < 0 || index >= itemCount()) return;
    // The selection comes first and may send LBN_SELCHANGE; the check mark flips afterwards and
    // CLBN_CHKCHANGE follows.
    userSelect(index);
    items_[index].second = !items_[index].second;
    sink_.notify(id_, CLBN_CHKCHANGE);
}

void MemoryControl::userSlide(int position) {
    if (kind_ != res::ControlKind::TrackBar) return;
    setPosition(position);
    // Notifies even when the position is unchanged or was clamped.
    sink_.notify(id_, NM_RELEASEDCAPTURE);
}

void MemoryControl::userChooseTab(int index) {
    if (kind_ != res::ControlKind::TabControl || index < 0 || index >= tabCount() || index == current_) return;
    // A nonzero answer to TCN_SELCHANGING vetoes the change, and no TCN_SELCHANGE is sent.
    if (sink_.notify(id_, TCN_SELCHANGING) != 0) return;
    current_ = index;
    sink_.notify(id_, TCN_SELCHANGE);
}

namespace {

// Windows of the in-memory toolkit lie with their insides at this screen
// position; pages lie in their window's coordinates.
constexpr int kScreenX = 40, kScreenY = 30;

class MemoryFrame : public DialogFrame {
public:
    MemoryFrame(const res::DialogTemplate& dialog, const res::DialogUnits& units, FrameSink& sink, bool modal,
                MemoryToolkit& toolkit, RECT origin)
        : modal_(modal), toolkit_(toolkit), origin_(origin) {
        title_ = dialog.caption ? dialog.caption : "";
        for (const res::ControlTemplate& c : dialog.controls) {
            const res::PixelRect r = units.rect(c.x, c.y, c.cx, c.cy);
            // Pixel rectangles are offset by the origin: 0,0 for a modal window, and the tab
            // control's bounds for a page.
            const RECT b{origin.left + r.x, origin.top + r.y, origin.left + r.x + r.w, origin.top + r.y + r.h};
            // The lambda reads shown_ live; the frame owns its controls, so they never outlive the
            // pointer they capture.
            controls_.emplace_back(new MemoryControl(c, b, sink, [this] { return shown_; }));
        }
    }

    Control* control(std::size_t index) const override {
        return index < controls_.size() ? controls_[index].get() : nullptr;
    }
    Control* focusedControl() const override {
        // The modal window holds every page; a page only its own controls.
        if (modal_) return MemoryControl::focused();
        for (const auto& c : controls_)
            if (c->hasFocus()) return c.get();
        return nullptr;
    }
    bool controlScreenRect(const Control& control, RECT* rect) const override {
        const RECT b = control.bounds();
        *rect = RECT{kScreenX + b.left, kScreenY + b.top, kScreenX + b.right, kScreenY + b.bottom};
        return true;
    }
    HWND hwnd() const override { return nullptr; }
    void setTitle(const std::string& title) override { title_ = title; }
    void show(bool on) override { shown_ = on; }
    bool visible() const override { return shown_; }
    void move(int x, int y, int width, int height) override {
        // x and y are relative to the origin, and each control shifts by the difference from the
        // previous position; moving twice to the same place moves the controls only once.
        const int dx = origin_.left + x - position_.left, dy = origin_.top + y - position_.top;
        position_ = RECT{origin_.left + x, origin_.top + y, origin_.left + x + width, origin_.top + y + height};
        for (auto& c : controls_) {
            RECT b = c->bounds();
            c->setBounds(RECT{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy});
        }
    }
    void keepAbove(HWND) override {}

    void openModal() override { shown_ = true; }
    void runModalLoop(const std::function<bool()>& goOn) override {
        // goOn is checked before each turn, and a hook returning true swallows its message before
        // translation and dispatch.
        for (int turn = 0; turn < toolkit_.maxTurns && goOn(); ++turn) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (toolkit_.hook && toolkit_.hook(msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            if (toolkit_.onTurn) toolkit_.onTurn();
        }
    }
    void closeModal() override { shown_ = false; }

private:
    bool modal_;
    MemoryToolkit& toolkit_;
    RECT origin_;
    // Declared after origin_, so the copy reads an origin that is already set.
    RECT position_ = origin_;
    std::string title_;
    bool shown_ = false;
    std::vector<std::unique_ptr<MemoryControl>> controls_;
};

class HookKeeper : public WindowMessageService {
public:
    explicit HookKeeper(MemoryToolkit& toolkit) : toolkit_(toolkit) {}
    // The hook is cleared when the returned service is destroyed, so it is set only while that
    // service lives.
    ~HookKeeper() override { toolkit_.hook = nullptr; }

private:
    MemoryToolkit& toolkit_;
};

}  // namespace

std::unique_ptr<DialogFrame> MemoryToolkit::createModal(const res::DialogTemplate& dialog,
                                                        const res::DialogUnits& units, FrameSink& sink) {
    return std::unique_ptr<DialogFrame>(new MemoryFrame(dialog, units, sink, true, *this, RECT{0, 0, 0, 0}));
}

std::unique_ptr<DialogFrame> MemoryToolkit::createPage(const res::DialogTemplate& dialog,
                                                       const res::DialogUnits& units, Control& parent,
                                                       FrameSink& sink) {
    auto* host = dynamic_cast<MemoryControl*>(&parent);
    // Pages can be built only on an in-memory tab control; anything else returns null and is not
    // counted.
    if (!host || host->kind() != res::ControlKind::TabControl) return nullptr;
    ++pagesCreated;
    return std::unique_ptr<DialogFrame>(new MemoryFrame(dialog, units, sink, false, *this, host->bounds()));
}

std::unique_ptr<WindowMessageService> MemoryToolkit::serveWindowMessages(PreTranslateHook h) {
    hook = std::move(h);
    return std::unique_ptr<WindowMessageService>(new HookKeeper(*this));
}

MemoryControl* memoryControl(const CDialog& dialog, int id) { return dynamic_cast<MemoryControl*>(dialog.GetDlgItem(id)); }

bool pressKey(CDialog& dialog, int virtualKey) { return dialog.frameKey(virtualKey, true); }

}  // namespace dlg
