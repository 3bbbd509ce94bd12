// What the Windows build offers of the configuration dialog: its entry
// alone. The dialog's controls have no Windows backend in this build;
// packaging/windows/dialog_unavailable.cpp says so in a box.
// cmake/windows.cmake puts this folder before src/ for the shell.
#pragma once

namespace dlg {
class Toolkit;
}

// Runs the configuration of the saver; the configuration run ends there.
void runConfigurationDialog(dlg::Toolkit& toolkit);
