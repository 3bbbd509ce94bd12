// The native Windows backend of the dialogs: the toolkit to hand to them.
// Dialogs are real Windows dialogs built from in-memory templates, with the
// system's own controls (tabs, list box, track bars, buttons, statics).
#pragma once

#include "config_ui/toolkit.h"

namespace dlg {

// The one Windows toolkit of the process.
Toolkit& win32Toolkit();

}  // namespace dlg
