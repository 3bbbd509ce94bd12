/*
 * Copies a built-in RGB picture into a new 24-bit top-down DIB section, scaled by
 * nearest-neighbour sampling, for use as a picture static's image.
 */
#include "dialog_win32/win32_bitmap.h"

#include <cstring>

#include "resources/bitmaps.h"

namespace dlg {

HBITMAP createBuiltInBitmap(int bitmapId, double scale) {
    const res::BuiltInBitmap* source = res::findBitmap(bitmapId);
    if (!source || source->width <= 0 || source->height <= 0) return nullptr;
    // A scale of exactly 1 keeps the source size; any other scale truncates, so a width of 10 at
    // scale 1.5 becomes 15 and at scale 0.05 becomes 0, which returns null.
    const int w = scale == 1.0 ? source->width : static_cast<int>(source->width * scale);
    const int h = scale == 1.0 ? source->height : static_cast<int>(source->height * scale);
    if (w <= 0 || h <= 0) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // rows top to bottom, as the pixels are kept
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) return bitmap;
    // DIB rows are padded to a multiple of 4 bytes: a width of 15 needs 45 bytes per row, which
    // rounds up to 48.
    const int stride = (w * 3 + 3) & ~3;
    auto* rows = static_cast<unsigned char*>(bits);
    for (int y = 0; y < h; ++y) {
        // Nearest source row: with a height of 10 scaled to 15, target row 7 reads row 7 * 10 / 15
        // = 4; the 64-bit product keeps large sizes from overflowing.
        const int sy = static_cast<int>(static_cast<long long>(y) * source->height / h);
        for (int x = 0; x < w; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * source->width / w);
            // Source pixels are packed 3 bytes apiece with no row padding, so the offset is simply
            // (row * width + column) * 3.
            const unsigned char* p = source->rgb + (static_cast<std::size_t>(sy) * source->width + sx) * 3;
            unsigned char* q = rows + static_cast<std::size_t>(y) * stride + x * 3;
            // The DIB stores each pixel as blue, green, red, so the source's red and blue bytes
            // trade places.
            q[0] = p[2], q[1] = p[1], q[2] = p[0];  // blue, green, red
        }
    }
    GdiFlush();
    return bitmap;
}

}  // namespace dlg
