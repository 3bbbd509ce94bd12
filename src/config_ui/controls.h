// The control classes the dialog pages bind to their controls: thin handles
// on the controls a template built, forwarding to the toolkit's control
// interface. A handle that is bound to nothing (or to a control of another
// kind) does nothing and answers zero or -1, so a page whose template lacks
// a control still works.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace dlg {

class Control;

// Windows' own headers define these as macros of the same values.
#ifndef LB_ERR
enum : int { LB_ERR = -1 };
#endif
#ifndef BST_CHECKED
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1 };
#endif

class CWnd {
public:
    virtual ~CWnd() = default;
    void Attach(Control* control) { control_ = control; }
    Control* control() const { return control_; }
    void EnableWindow(BOOL enable);
    BOOL IsWindowEnabled() const;
    void ShowWindow(int command);
    BOOL IsWindowVisible() const;
    void SetWindowText(const char* text);
    std::string GetWindowText() const;
    // The client rectangle: (0, 0) to the control's size.
    void GetClientRect(RECT* rect) const;
    // Moves (in the coordinates the toolkit places its controls in) and
    // resizes; SWP_NOMOVE and SWP_NOSIZE keep the place or the size.
    void SetWindowPos(int x, int y, int cx, int cy, UINT flags);

protected:
    Control* control_ = nullptr;
};

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int state);
};

class CStatic : public CWnd {
public:
    void SetTextColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetHandCursor(bool on);
};

class CCheckListBox : public CWnd {
public:
    void ResetContent();
    int AddString(const char* text);  // index of the new entry
    int GetCount() const;
    int GetCurSel() const;        // LB_ERR without a selection
    int SetCurSel(int index);     // LB_ERR when index is out of range
    int GetCheck(int index) const;
    void SetCheck(int index, int state);
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int position);
    int GetPos() const;
};

class CTabCtrl : public CWnd {
public:
    int InsertItem(int index, const char* text);
    BOOL SetItemData(int index, LPARAM data);
    LPARAM GetItemData(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);  // the tab current before, -1 when index is unknown
    BOOL GetItemRect(int index, RECT* rect) const;
    int GetItemCount() const;
};

}  // namespace dlg
