// The monitors a screen shows, from what the display server reports. The
// reports can repeat a monitor (outputs that clone one another), overlap,
// reach past the screen or leave it uncovered; the saver needs a plain list
// of separate rectangles, each to get a picture of its own.
#pragma once

#include <vector>

#include "platform/win_types.h"

namespace platform {

// The reported rectangles (screen coordinates, origin at the screen's top
// left) made into separate monitors: each cut to the screen, empty ones
// dropped, repeated ones and ones lying inside another kept once (clones
// show the larger picture), and rectangles that still overlap joined into
// the rectangle around them, until none overlaps another. Ordered top to
// bottom, then left to right. When nothing is left, the whole screen is one
// monitor; a screen without size has none.
std::vector<RECT> arrangeMonitors(const std::vector<RECT>& reported, int screenWidth, int screenHeight);

// The better of two reports of the same screen, each arranged as above: the
// one whose monitors cover more of the screen, the first on a tie; an empty
// report counts only when both are (then: the whole screen). (A server
// that joins several screens with Xinerama may report through XRandR only
// the first screen's monitor, while Xinerama reports every head.)
std::vector<RECT> chooseMonitors(const std::vector<RECT>& first, const std::vector<RECT>& second,
                                 int screenWidth, int screenHeight);

}  // namespace platform
