// Reads a JPEG picture into RGB rows, bottom row first, so that texture
// coordinate t = 0 is the picture's bottom edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct JpegImage {
    std::int32_t rowBytes = 0;  // 3 x width: every picture comes out as RGB
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<unsigned char> pixels;  // rowBytes x height, bottom row first
};

// The largest picture a caller can use, in pixels; 0 sets no bound on that
// side.
struct JpegSizeLimit {
    int width = 0;
    int height = 0;
};

// The most the decoded pixels of one picture may take.
constexpr std::size_t kJpegBudgetBytes = std::size_t{64} << 20;

// Decodes the file. Colour and greyscale pictures come out as RGB. A picture
// larger than `limit` or the budget is decoded reduced by libjpeg, by 1/2,
// 1/4 or 1/8, the least of these that brings it within both (1/8 when none
// brings it within the limit). A file that cannot be opened or decoded, one
// whose data ends early, a CMYK or YCCK picture, or one that exceeds the
// budget even at 1/8 gives the box "Unable to load JPG File!" with the path
// as caption, and none.
std::unique_ptr<JpegImage> loadJpegImage(const char* path, JpegSizeLimit limit = {});
