/*
 * Tests loadTgaImage on TGA files built in memory and written to a temporary directory. Valid
 * cases check the width, height, depth and GL format. They also check that the pixels come out as
 * R, G, B (and A) converted from the file's B, G, R (and A), in the file's own row order. Refused
 * cases check the text and caption of the single message box and that the image stays empty. A
 * last test reads a run-length picture that fills kTgaBudgetBytes exactly.
 */
#include "render/tga_reader.h"

#include <gtest/gtest.h>

#include "render/picture_files.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

using pictures::bytes;
using pictures::tgaHeader;

namespace {

struct ValidCase {
    const char* name;
    std::string file;
    unsigned width, height, bitsPerPixel;
    GLenum format;
    std::string pixels;  // expected R, G, B (, A) in file row order
};

class TgaValid : public ::testing::TestWithParam<ValidCase> {};

TEST_P(TgaValid, DecodesToRgbInFileOrder) {
    const ValidCase& c = GetParam();
    TempDir dir;
    MessageBoxRecorder boxes;
    TgaImage image;
    ASSERT_TRUE(loadTgaImage(image, dir.write("p.tga", c.file).c_str()));
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(image.format, c.format);
    // Pixels are compared as a byte string, so any swap, gap or extra byte fails.
    EXPECT_EQ(std::string(image.pixels.begin(), image.pixels.end()), c.pixels);
}

// Returns s joined n times; n of 0 or less gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, TgaValid,
    ::testing::Values(
        ValidCase{"Uncompressed24", tgaHeader(2, 2, 1, 24) + bytes({1, 2, 3, 4, 5, 6}), 2, 1,
                  24, GL_RGB, bytes({3, 2, 1, 6, 5, 4})},
        // The descriptor's origin bits are not consulted; trailing bytes are ignored.
        ValidCase{"Uncompressed32TopOrigin",
                  tgaHeader(2, 1, 2, 32, 0x28) + bytes({10, 20, 30, 40, 50, 60, 70, 80, 99}), 1,
                  2, 32, GL_RGBA, bytes({30, 20, 10, 40, 70, 60, 50, 80})},
        ValidCase{"SingleRunPacket", tgaHeader(10, 4, 1, 24) + bytes({0x83, 10, 20, 30}), 4, 1,
                  24, GL_RGB, repeat(bytes({30, 20, 10}), 4)},
        // Packets run on across row ends: 3 x 2 as a raw packet of 2 and a run of 4.
        ValidCase{"PacketsAcrossRows",
                  tgaHeader(10, 3, 2, 32) +
                      bytes({0x01, 1, 2, 3, 4, 5, 6, 7, 8, 0x83, 9, 10, 11, 12}),
                  3, 2, 32, GL_RGBA,
                  bytes({3, 2, 1, 4, 7, 6, 5, 8}) + repeat(bytes({11, 10, 9, 12}), 4)},
        // The size is bounded by the bytes it takes, not by a side.
        ValidCase{"SixteenThousandWide",
                  tgaHeader(10, 16384, 1, 24) + repeat(bytes({0xFF, 1, 2, 3}), 128), 16384, 1,
                  24, GL_RGB, repeat(bytes({3, 2, 1}), 16384)}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string file;  // empty name below means: no file at all
    const char* text;
    const char* caption;
};

class TgaRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(TgaRefused, ShowsItsMessageAndLeavesNoPicture) {
    const BadCase& c = GetParam();
    TempDir dir;
    MessageBoxRecorder boxes;
    // The Missing case is picked by its name; it gets a path where no file was written.
    std::string path =
        std::string(c.name) == "Missing" ? dir.file("none.tga") : dir.write("p.tga", c.file);
    TgaImage image;
    EXPECT_FALSE(loadTgaImage(image, path.c_str()));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, c.text);
    EXPECT_EQ(boxes.calls()[0].caption, c.caption);
    // The box is a plain OK box with no owner window.
    EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes.calls()[0].owner, nullptr);
    // A refused load leaves no pixels and a width of 0.
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(image.width, 0u);
}

// Box texts must match byte for byte, including the trailing space here.
const char* kWrongType = "TGA file be type 2 or type 10 ";
const char* kInvalid = "Invalid texture information";

// Worked sizes: 8192 by 8192 by 4 is far over budget, and 4096 by 4097 by 4 is one 16384-byte row
// over it; 2 by 1 at 24 bits needs 6 data bytes but has 5; a 2-pixel run leaves 2 of 4 pixels with
// no next header; a raw packet of 4 needs 12 bytes but has 4; a 32-bit run pixel needs 4 bytes but
// has 3; runs of 2 and 3 make 5 of 4 pixels; a raw packet of 3 exceeds a 2-pixel picture.
INSTANTIATE_TEST_SUITE_P(
    Files, TgaRefused,
    ::testing::Values(
        BadCase{"Missing", "", "Could not open texture file", "ERROR"},
        BadCase{"ShortFileHeader", bytes({0, 0, 2, 0, 0}), "Could not read file header", "ERROR"},
        BadCase{"Greyscale", tgaHeader(3, 1, 1, 24) + bytes({1, 2, 3}), kWrongType, "Invalid Image"},
        BadCase{"IdField", tgaHeader(2, 1, 1, 24, 0, 1) + bytes({0, 1, 2, 3}), kWrongType,
                "Invalid Image"},
        BadCase{"ColourMap", tgaHeader(2, 1, 1, 24, 0, 0, 1) + bytes({1, 2, 3}), kWrongType,
                "Invalid Image"},
        BadCase{"ShortInfoHeader", tgaHeader(2, 1, 1, 24).substr(0, 15),
                "Could not read info header", "ERROR"},
        BadCase{"Depth16", tgaHeader(2, 1, 1, 16) + bytes({1, 2}), kInvalid, "ERROR"},
        BadCase{"WidthZero", tgaHeader(2, 0, 1, 24), kInvalid, "ERROR"},
        BadCase{"HeightZero", tgaHeader(10, 1, 0, 32), kInvalid, "ERROR"},
        // Headers that declare more than the budget, in files of a few
        // bytes: refused from the header, before any buffer is made for them.
        BadCase{"OverBudgetUncompressed", tgaHeader(2, 8192, 8192, 32) + bytes({1, 2, 3}),
                kInvalid, "ERROR"},
        BadCase{"OverBudgetRunLength", tgaHeader(10, 4096, 4097, 32) + bytes({0xFF, 1, 2, 3, 4}),
                kInvalid, "ERROR"},
        BadCase{"LargestSides", tgaHeader(10, 65535, 65535, 24) + bytes({0xFF, 1, 2, 3}), kInvalid,
                "ERROR"},
        BadCase{"UncompressedShort", tgaHeader(2, 2, 1, 24) + bytes({1, 2, 3, 4, 5}),
                "Could not read image data", "ERROR"},
        BadCase{"UncompressedHugeInTinyFile", tgaHeader(2, 4096, 4096, 32) + bytes({1, 2, 3}),
                "Could not read image data", "ERROR"},
        BadCase{"EndsBetweenPackets", tgaHeader(10, 4, 1, 24) + bytes({0x81, 1, 2, 3}),
                "Could not read RLE header", "ERROR"},
        BadCase{"EndsInRawPacket", tgaHeader(10, 4, 1, 24) + bytes({0x03, 1, 2, 3, 4}),
                "Could not read image data", "ERROR"},
        BadCase{"EndsInRunPacket", tgaHeader(10, 4, 1, 32) + bytes({0x83, 1, 2, 3}),
                "Could not read from file", "ERROR"},
        BadCase{"RunOverruns", tgaHeader(10, 4, 1, 24) + bytes({0x81, 1, 2, 3, 0x82, 4, 5, 6}),
                "Too many pixels read", "ERROR"},
        BadCase{"RawOverruns", tgaHeader(10, 2, 1, 24) + bytes({0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                "Too many pixels read", "ERROR"},
        BadCase{"RunLengthHugeInTinyFile", tgaHeader(10, 4096, 4096, 32) + bytes({0xFF, 1, 2, 3, 4}),
                "Could not read RLE header", "ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture that takes the whole budget is read to its last pixel.
TEST(TgaReader, ReadsAPictureThatTakesTheWholeBudget) {
    const unsigned side = 4096;  // x 4096 x 4 bytes
    // 4096 times 4096 times 4 is 67108864 bytes, which must equal the budget for this test to mean
    // anything.
    ASSERT_EQ(std::size_t{side} * side * 4, kTgaBudgetBytes);
    std::string file = tgaHeader(10, side, side, 32);
    // Runs of 128 pixels: 4096 times 4096 divided by 128 is 131072 packets.
    for (std::size_t run = 0; run < std::size_t{side} * side / 128; ++run)
        file += bytes({0xFF, 10, 20, 30, static_cast<int>(run % 251)});
    TempDir dir;
    MessageBoxRecorder boxes;
    TgaImage image;
    ASSERT_TRUE(loadTgaImage(image, dir.write("p.tga", file).c_str()));
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(image.width, side);
    EXPECT_EQ(image.height, side);
    ASSERT_EQ(image.pixels.size(), kTgaBudgetBytes);
    // The last run is 131071, and 131071 mod 251 is 49, so the last pixel should read 30, 20, 10,
    // 49.
    const std::size_t lastRun = std::size_t{side} * side / 128 - 1;
    EXPECT_EQ(std::string(image.pixels.end() - 4, image.pixels.end()),
              bytes({30, 20, 10, static_cast<int>(lastRun % 251)}));
}

}  // namespace
