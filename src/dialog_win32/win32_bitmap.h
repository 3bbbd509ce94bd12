// The dialog's built-in pictures as device-independent bitmaps for picture
// statics.
#pragma once

#include "platform/win32_windows.h"

namespace dlg {

// The bitmap resource id at the dialog's scale (each length times scale);
// null for an id the program does not carry. The caller deletes it.
HBITMAP createBuiltInBitmap(int bitmapId, double scale);

}  // namespace dlg
