// The window order of the Windows backend: an owned window stays above its
// owner by itself, so raising it only puts it on top of its siblings, and
// never takes the keyboard from the dialog.
#include "platform/window.h"

namespace platform {

void raiseAboveOwner(HWND window) {
    if (window && IsWindow(window))
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace platform
