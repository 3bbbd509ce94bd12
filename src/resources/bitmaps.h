// The dialog's bitmap resources, built into the program (their pixels are
// painted by the data generator at build time), so no file is read for them.
#pragma once

namespace res {

struct BuiltInBitmap {
    int id;  // the bitmap resource number (IDB_...)
    int width, height;
    const unsigned char* rgb;  // width * height * 3 bytes, R G B, rows top to bottom
};

// The bitmap resource id; nullptr for an id the program does not carry.
const BuiltInBitmap* findBitmap(int id);

// The table itself, in the generated source.
extern const BuiltInBitmap kBuiltInBitmaps[];
extern const int kBuiltInBitmapCount;

}  // namespace res
