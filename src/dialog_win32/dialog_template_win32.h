// A dialog template of the resources turned into the system's in-memory
// dialog template (DLGTEMPLATE with its DLGITEMTEMPLATEs, in dialog units),
// ready for CreateDialogIndirectParam: the styles and window classes of
// each control kind, and a dialog item number for every control.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/win32_windows.h"
#include "resources/dialog_template.h"

namespace dlg {

// The dialog item number of the template's entry index: its own id, or
// one of a private range for entries without an id.
int dialogItemId(const res::DialogTemplate& dialog, std::size_t index);

// The template's bytes, DWORD-aligned. A page (Child) becomes a control
// parent that the dialog manager tabs into; nothing is visible at first.
std::vector<WORD> buildDialogTemplate(const res::DialogTemplate& dialog);

// The window styles of one control kind with its template style bits.
DWORD controlStyle(const res::ControlTemplate& control);

}  // namespace dlg
