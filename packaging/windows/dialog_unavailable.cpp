// The configuration run of the Windows build. The settings dialog stands on
// a toolkit of the X11 desktop, and its native Windows controls are not
// written yet, so /c (and a command line without a switch) says so in a box
// instead of opening it. The saver's settings are still read from
// options.xml, so a file edited by hand takes effect.
#include "config_ui/configure.h"
#include "dialog_fltk/fltk_toolkit.h"
#include "platform/message_box.h"

namespace dlg {
// Nothing to build dialogs with: the run below shows a box instead.
class Toolkit {};
Toolkit& fltkToolkit() {
    static Toolkit none;
    return none;
}
}  // namespace dlg

void runConfigurationDialog(dlg::Toolkit&) {
    MessageBoxA(nullptr,
                "The settings dialog is not available in this build of Flurrydale yet.\n\n"
                "The screen saver runs with the settings in options.xml in its data folder.",
                "Flurrydale", MB_OK | MB_ICONINFORMATION);
}
