// What the Windows build offers of the configuration dialog: its entry
// alone. The dialog itself stands on a toolkit of the X11 desktop and is not
// built for Windows; packaging/windows/dialog_unavailable.cpp says so in a
// box. cmake/windows.cmake puts this folder before src/ for the shell.
#pragma once

// Runs the configuration of the saver; the configuration run ends there.
void runConfigurationDialog();
