/*
 * Forwards the calls of the dialog's control handles to the toolkit's Control interface. Along the
 * way it converts the toolkit's bool and index answers to and from the Windows constants
 * (BST_CHECKED, LB_ERR, SW_HIDE, SWP_NOMOVE, SWP_NOSIZE). Each method first tests that the handle
 * is bound; an unbound handle changes nothing and answers zero, FALSE, an empty string, -1 or
 * LB_ERR.
 */
#include "config_ui/controls.h"

#include "config_ui/toolkit.h"

namespace dlg {

void CWnd::EnableWindow(BOOL enable) {
    if (control_) control_->enable(enable != FALSE);
}

// An unbound handle counts as disabled, so a page asking this about a control its template lacks
// gets FALSE.
BOOL CWnd::IsWindowEnabled() const { return control_ && control_->enabled(); }

void CWnd::ShowWindow(int command) {
    if (control_) control_->show(command != SW_HIDE);
}

BOOL CWnd::IsWindowVisible() const { return control_ && control_->visible(); }

void CWnd::SetWindowText(const char* text) {
    if (control_) control_->setText(text ? text : "");
}

std::string CWnd::GetWindowText() const { return control_ ? control_->text() : std::string(); }

void CWnd::GetClientRect(RECT* rect) const {
    if (!rect) return;
    // Bounds {10, 20, 110, 70} give {0, 0, 100, 50}; an unbound handle gives the empty rectangle
    // at the origin.
    const RECT b = control_ ? control_->bounds() : RECT{0, 0, 0, 0};
    *rect = RECT{0, 0, b.right - b.left, b.bottom - b.top};
}

void CWnd::SetWindowPos(int x, int y, int cx, int cy, UINT flags) {
    if (!control_) return;
    const RECT b = control_->bounds();
    // Each flag is read on its own: with bounds {10, 20, 110, 70}, SWP_NOMOVE, cx 30 and cy 40
    // give {10, 20, 40, 60}, while SWP_NOSIZE keeps the 100 by 50 size at (x, y).
    const int nx = (flags & SWP_NOMOVE) ? b.left : x;
    const int ny = (flags & SWP_NOMOVE) ? b.top : y;
    const int nw = (flags & SWP_NOSIZE) ? b.right - b.left : cx;
    const int nh = (flags & SWP_NOSIZE) ? b.bottom - b.top : cy;
    control_->setBounds(RECT{nx, ny, nx + nw, ny + nh});
}

int CButton::GetCheck() const { return control_ && control_->check() ? BST_CHECKED : BST_UNCHECKED; }

void CButton::SetCheck(int state) {
    // Any nonzero state sets the check.
    if (control_) control_->setCheck(state ? BST_CHECKED : BST_UNCHECKED);
}

void CStatic::SetTextColor(unsigned char red, unsigned char green, unsigned char blue) {
    if (control_) control_->setTextColor(red, green, blue);
}

void CStatic::SetHandCursor(bool on) {
    if (control_) control_->setHandCursor(on);
}

void CCheckListBox::ResetContent() {
    if (control_) control_->clearItems();
}

int CCheckListBox::AddString(const char* text) {
    const int index = control_ ? control_->addItem(text ? text : "") : -1;
    // Any negative index the control gives back is reported as LB_ERR.
    return index >= 0 ? index : LB_ERR;
}

int CCheckListBox::GetCount() const { return control_ ? control_->itemCount() : 0; }

int CCheckListBox::GetCurSel() const {
    const int s = control_ ? control_->selection() : -1;
    return s >= 0 ? s : LB_ERR;
}

int CCheckListBox::SetCurSel(int index) { return control_ && control_->setSelection(index) ? index : LB_ERR; }

int CCheckListBox::GetCheck(int index) const {
    return control_ && control_->itemChecked(index) ? BST_CHECKED : BST_UNCHECKED;
}

void CCheckListBox::SetCheck(int index, int state) {
    if (control_) control_->setItemChecked(index, state != 0);
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL) {
    if (control_) control_->setRange(minimum, maximum);
}

int CSliderCtrl::GetRangeMin() const { return control_ ? control_->rangeMin() : 0; }
int CSliderCtrl::GetRangeMax() const { return control_ ? control_->rangeMax() : 0; }

void CSliderCtrl::SetPos(int position) {
    if (control_) control_->setPosition(position);
}

int CSliderCtrl::GetPos() const { return control_ ? control_->position() : 0; }

int CTabCtrl::InsertItem(int index, const char* text) {
    return control_ ? control_->insertTab(index, text ? text : "") : -1;
}

BOOL CTabCtrl::SetItemData(int index, LPARAM data) {
    // Indexes outside the tab count are refused here before the control sees them; GetItemData
    // leaves that check to the control.
    if (!control_ || index < 0 || index >= control_->tabCount()) return FALSE;
    control_->setTabData(index, data);
    return TRUE;
}

LPARAM CTabCtrl::GetItemData(int index) const { return control_ ? control_->tabData(index) : 0; }

int CTabCtrl::GetCurSel() const { return control_ ? control_->currentTab() : -1; }

int CTabCtrl::SetCurSel(int index) {
    if (!control_ || index < 0 || index >= control_->tabCount()) return -1;
    // The current tab is read before the change so that the caller gets the old one, e.g. 0 after
    // moving from the first tab to tab 2.
    const int before = control_->currentTab();
    control_->setCurrentTab(index);
    return before;
}

BOOL CTabCtrl::GetItemRect(int index, RECT* rect) const { return control_ && control_->tabRect(index, rect); }

int CTabCtrl::GetItemCount() const { return control_ ? control_->tabCount() : 0; }

}  // namespace dlg
