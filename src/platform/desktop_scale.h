// The desktop's scale for dialogs and message boxes: the "Xft.dpi" resource
// of the X server (what desktops set for high-density displays) divided by
// 96. 1 when there is no display or no such setting.
#pragma once

namespace platform {

// Dots per inch the desktop asks for, or 0 when it says nothing.
double desktopDpi();

// The scale from a dots-per-inch setting; settings that are missing (0 or
// less) or absurd (below 48 or above 960) fall back to 1.
double scaleFromDpi(double dpi);

// The desktop's scale: scaleFromDpi(desktopDpi()).
double desktopScale();

}  // namespace platform
