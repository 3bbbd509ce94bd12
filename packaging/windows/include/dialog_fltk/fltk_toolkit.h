// The toolkit the shell hands to the configuration run. This build has no
// toolkit for the dialog; the run says so (dialog_unavailable.cpp).
#pragma once

namespace dlg {
class Toolkit;
Toolkit& fltkToolkit();
}  // namespace dlg
