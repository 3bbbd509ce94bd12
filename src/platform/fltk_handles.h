// Window handles of FLTK windows: the X id of a shown top-level window, so
// that windows of this layer can be owned by a dialog of the toolkit.
#pragma once

#include "platform/win_types.h"

class Fl_Window;

namespace platform {

// Null while the window is not shown (it has no X window then).
HWND hwndOfFltkWindow(Fl_Window* window);

// Gives the keyboard to a shown top-level window of the toolkit once it is
// on the screen; false (and nothing done) while it is not yet viewable.
// Without a window manager nobody else would: keys would go wherever the
// pointer happens to be.
bool giveKeyboardTo(Fl_Window* window);

// Calls onMoved(data) each time the window manager moves the frame around a
// top-level window of the toolkit, also while the user is still dragging it
// (the toolkit itself hears of such a move only when the drag ends). One
// window at a time; stopFollowingFrame ends it.
void followFrame(Fl_Window* window, void (*onMoved)(void*), void* data);
void stopFollowingFrame(Fl_Window* window);

// The screen position of a shown window's inside, as the server has it
// now; false when it cannot be had.
bool screenOriginOf(Fl_Window* window, int* x, int* y);

}  // namespace platform
