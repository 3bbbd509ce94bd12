/*
 * Finds a built-in bitmap by linear search of the generated table, returning the first entry whose
 * id matches.
 */
#include "resources/bitmaps.h"

namespace res {

const BuiltInBitmap* findBitmap(int id) {
    for (int i = 0; i < kBuiltInBitmapCount; ++i)
        if (kBuiltInBitmaps[i].id == id) return &kBuiltInBitmaps[i];
    return nullptr;
}

}  // namespace res
