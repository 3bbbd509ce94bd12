// The FLTK backend of the dialogs: the toolkit to hand to them, and the way
// from a dialog or a control to its FLTK widgets, for code (tests among it)
// that drives the widgets themselves.
#pragma once

#include "config_ui/dialog.h"
#include "config_ui/toolkit.h"

class Fl_Group;
class Fl_Widget;
class Fl_Window;

namespace dlg {

// The one FLTK toolkit of the process.
Toolkit& fltkToolkit();

// The widget of a control the FLTK toolkit built; null for any other.
Fl_Widget* widgetOf(const Control* control);
// The widget of a dialog's control; null when the id is unknown.
Fl_Widget* widgetOf(const CDialog& dialog, int id);
// A dialog's page group or modal window; null before it is created.
Fl_Group* groupOf(const CDialog& dialog);
// The window a dialog lies in; null before it is created.
Fl_Window* windowOf(const CDialog& dialog);

}  // namespace dlg
