/*
 * Checks loadJpegImage on JPEG bytes built in memory. Each case goes through decode, which writes
 * the bytes to a temporary file and counts the message boxes shown while loading. The tests check
 * that pixels come out as packed RGB rows stored bottom-up, with greyscale widened to RGB. They
 * check that large pictures are decoded at a reduced scale to fit a size limit and a byte budget.
 * They also check that refused files give a null image and exactly one box whose caption is the
 * path, and that damaged files the library can still decode are kept.
 */
#include "render/jpeg_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "render/picture_files.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

using pictures::Rgb;

namespace {

// Reads p as one RGB pixel. The tolerance of 6 per channel allows for JPEG's lossy compression, so
// exact colours cannot be expected.
bool near(const unsigned char* p, Rgb c, int tolerance = 6) {
    return std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance &&
           std::abs(p[2] - c.b) <= tolerance;
}

struct Decoded {
    std::unique_ptr<JpegImage> image;
    std::size_t boxes;
};

// The temporary directory and the box recorder last only for this call, so the box count is read
// before they go. An empty limit means no limit: the NoLimit case gets 9000 x 20 back at full
// size.
Decoded decode(const std::string& file, JpegSizeLimit limit = {}) {
    TempDir dir;
    MessageBoxRecorder boxes;
    std::unique_ptr<JpegImage> image = loadJpegImage(dir.write("p.jpg", file).c_str(), limit);
    return {std::move(image), boxes.count()};
}

// Top half red, bottom half blue; left quarter of the bottom half green.
Rgb quarters(int x, int y) {
    // y counts from the top of the picture: rows 0 to 15 are red, and from row 16 down x 0 to 7 is
    // green.
    if (y < 16) return {255, 0, 0};
    return x < 8 ? Rgb{0, 255, 0} : Rgb{0, 0, 255};
}

TEST(JpegReader, StoresRgbRowsBottomUpAndUnmirrored) {
    Decoded d = decode(pictures::colourJpeg(32, 32, quarters));
    ASSERT_TRUE(d.image);
    EXPECT_EQ(d.boxes, 0u);
    EXPECT_EQ(d.image->width, 32);
    EXPECT_EQ(d.image->height, 32);
    // 32 pixels times 3 bytes, with no padding at the end of a row.
    EXPECT_EQ(d.image->rowBytes, 96);
    ASSERT_EQ(d.image->pixels.size(), 96u * 32);
    // Rows are stored bottom-up, so stored row 2 is picture row 29 (in the bottom half) and stored
    // row 29 is picture row 2 (red). An offset of 3 * x picks pixel x counted from the left, so x
    // = 2 falling in green shows the rows are not mirrored.
    const unsigned char* bottomRow = d.image->pixels.data() + 2 * 96;  // row 2 from the bottom
    const unsigned char* topRow = d.image->pixels.data() + 29 * 96;
    EXPECT_TRUE(near(bottomRow + 3 * 2, {0, 255, 0}));
    EXPECT_TRUE(near(bottomRow + 3 * 28, {0, 0, 255}));
    EXPECT_TRUE(near(topRow + 3 * 2, {255, 0, 0}));
    EXPECT_TRUE(near(topRow + 3 * 28, {255, 0, 0}));
}

TEST(JpegReader, WidensGreyscaleToRgb) {
    Decoded d = decode(pictures::greyJpeg(24, 8, 60));
    ASSERT_TRUE(d.image);
    // 24 pixels times 3 bytes. Every byte equal to 60 shows that each grey sample was copied into
    // R, G and B.
    EXPECT_EQ(d.image->rowBytes, 72);
    ASSERT_EQ(d.image->pixels.size(), 72u * 8);
    for (std::size_t i = 0; i < d.image->pixels.size(); ++i)
        ASSERT_EQ(d.image->pixels[i], 60) << "byte " << i;
}

// Busy enough that most of the file is scan data, so cutting it short
// cuts into the pixels rather than the header.
std::string good() {
    // The casts wrap each value modulo 256, which gives fine detail that compresses poorly.
    return pictures::colourJpeg(64, 64, [](int x, int y) {
        return Rgb{static_cast<unsigned char>(x * 7 + y * 13), static_cast<unsigned char>(x * x + y),
                   static_cast<unsigned char>(x * y)};
    });
}

struct ScaleCase {
    const char* name;
    int width, height;   // of the picture
    JpegSizeLimit limit;
    int decodedWidth, decodedHeight;
};
// Lets the test framework print the case by its name instead of dumping its bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class JpegScale : public ::testing::TestWithParam<ScaleCase> {};

// Large pictures come out reduced by the least of 1/2, 1/4 and 1/8 that
// brings them within the caller's limit and the budget.
TEST_P(JpegScale, DecodesReducedOnlyAsFarAsTheLimitAsks) {
    const ScaleCase& c = GetParam();
    const Rgb colour{200, 100, 50};
    Decoded d = decode(pictures::solidJpeg(c.width, c.height, colour), c.limit);
    ASSERT_TRUE(d.image);
    EXPECT_EQ(d.boxes, 0u);
    EXPECT_EQ(d.image->width, c.decodedWidth);
    EXPECT_EQ(d.image->height, c.decodedHeight);
    EXPECT_EQ(d.image->rowBytes, 3 * c.decodedWidth);
    ASSERT_EQ(d.image->pixels.size(), 3u * c.decodedWidth * c.decodedHeight);
    // Whatever scale is chosen, the decoded pixels must fit within the budget.
    EXPECT_LE(d.image->pixels.size(), kJpegBudgetBytes);
    const std::size_t last = d.image->pixels.size() - 3;
    EXPECT_TRUE(near(d.image->pixels.data(), colour));
    EXPECT_TRUE(near(d.image->pixels.data() + last, colour));
}

// A background's limit on a 1920 x 1080 screen.
const JpegSizeLimit kScreenLimit{1920, 1080};

// Each case halves the scale until the picture fits, stopping at 1/8. For 9000 x 20 within 1920 x
// 1080: 4500 and 2250 are still too wide, so 1/8 gives 1125, and the height of 2.5 rounds up to 3.
// For {300, 0}, the zero height bounds nothing, so the width alone drives it: 500 is still too
// wide, so the result is 250 x 125. At {100, 100}, 1/8 gives 125 x 63, over the limit, but no
// smaller scale exists.
INSTANTIATE_TEST_SUITE_P(
    Pictures, JpegScale,
    ::testing::Values(
        ScaleCase{"WithinTheLimit", 1000, 500, kScreenLimit, 1000, 500},
        ScaleCase{"WiderThanTheLimit", 9000, 20, kScreenLimit, 1125, 3},
        ScaleCase{"TallerThanTheLimit", 20, 4000, kScreenLimit, 5, 1000},
        ScaleCase{"AQuarterFits", 4000, 40, kScreenLimit, 1000, 10},
        ScaleCase{"HalfFits", 1000, 500, {600, 600}, 500, 250},
        ScaleCase{"OnlyTheWidthIsBounded", 1000, 500, {300, 0}, 250, 125},
        ScaleCase{"AnEighthIsTheMost", 1000, 500, {100, 100}, 125, 63},
        ScaleCase{"NoLimit", 9000, 20, {}, 9000, 20},
        // 8192 x 2736 x 3 bytes is just over the budget.
        ScaleCase{"OverTheBudget", 8192, 2736, {}, 4096, 1368}),
    [](const auto& info) { return std::string(info.param.name); });

// The 64 x 64 picture is within the screen limit, so the limit must leave the result byte for byte
// the same.
TEST(JpegReader, PictureWithinTheLimitDecodesAsWithoutOne) {
    const std::string file = good();
    Decoded limited = decode(file, kScreenLimit);
    Decoded whole = decode(file);
    ASSERT_TRUE(limited.image && whole.image);
    EXPECT_EQ(limited.image->width, whole.image->width);
    EXPECT_EQ(limited.image->pixels, whole.image->pixels);
}

struct BadCase {
    const char* name;
    std::string file;
};

class JpegRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(JpegRefused, ShowsTheBoxWithThePathAndGivesNone) {
    TempDir dir;
    MessageBoxRecorder boxes;
    const BadCase& c = GetParam();
    // Only the Missing case loads a path that was never written; Empty writes a file with no
    // bytes.
    std::string path = std::string(c.name) == "Missing" ? dir.file("none.jpg")
                                                          : dir.write("p.jpg", c.file);
    EXPECT_EQ(loadJpegImage(path.c_str()), nullptr);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, "Unable to load JPG File!");
    // The caption carries the path of the file that failed.
    EXPECT_EQ(boxes.calls()[0].caption, path);
    EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes.calls()[0].owner, nullptr);
}

// Each case is a 16 x 16 picture with four components, all 100, stored in the colour space given.
std::string cmyk(J_COLOR_SPACE stored) {
    std::vector<unsigned char> pixels(16 * 16 * 4, 100);
    return pictures::encodeJpeg(16, 16, 4, JCS_CMYK, stored, pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegRefused,
    ::testing::Values(BadCase{"Missing", ""}, BadCase{"Empty", ""},
                      BadCase{"Garbage", std::string(300, 'x')},
                      BadCase{"TruncatedInHeader", good().substr(0, 100)},
                      BadCase{"TruncatedInScan", good().substr(0, good().size() * 2 / 3)},
                      BadCase{"Cmyk", cmyk(JCS_CMYK)}, BadCase{"Ycck", cmyk(JCS_YCCK)},
                      // Over the budget even at 1/8: nothing is decoded.
                      BadCase{"Declares60000Square", pictures::withDeclaredSize(good(), 60000, 60000)}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage and oddities made from the good picture. The library decodes
// some with a warning; those are kept. What it cannot decode, and data that
// ends early, is refused.
std::size_t markerAt(const std::string& jpeg, unsigned char marker) {
    // The search starts at 2 to skip the start-of-image marker, and returns the first 0xFF
    // followed by the marker, or npos if there is none.
    for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF &&
            static_cast<unsigned char>(jpeg[i + 1]) == marker)
            return i;
    return std::string::npos;
}

std::string insertedBefore(unsigned char marker, const std::string& junk) {
    std::string jpeg = good();
    // If the marker is not found, npos is past the end and insert throws std::out_of_range.
    return jpeg.insert(markerAt(jpeg, marker), junk);
}

// The three bytes that end the start-of-scan header (spectral selection
// start and end, successive approximation) set to zero, as some encoders
// write them in sequential files.
std::string zeroedScanParameters() {
    std::string jpeg = good();
    std::size_t sos = markerAt(jpeg, 0xDA);
    // The segment length is big-endian and counts its own two bytes but not the marker, so the
    // segment ends at sos + 2 + length. Its last three bytes are the scan parameters.
    std::size_t length = static_cast<unsigned char>(jpeg[sos + 2]) * 256u +
                         static_cast<unsigned char>(jpeg[sos + 3]);
    std::size_t end = sos + 2 + length;
    jpeg[end - 3] = jpeg[end - 2] = jpeg[end - 1] = '\0';
    return jpeg;
}

std::string progressive() {
    std::vector<unsigned char> pixels(64 * 64 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    // The picture is encoded from RGB input and stored as YCbCr, at quality 90.
    return pictures::encodeJpeg(64, 64, 3, JCS_RGB, JCS_YCbCr, pixels, 90, true);
}

std::string withoutScanData() {
    std::string jpeg = good();
    // Keeps the headers up to the start of scan and ends the file right there with end-of-image
    // (0xFF 0xD9).
    return jpeg.substr(0, markerAt(jpeg, 0xDA)) + "\xFF\xD9";
}

struct OddCase {
    const char* name;
    std::string file;
    bool accepted;
};
void PrintTo(const OddCase& c, std::ostream* out) { *out << c.name; }

class JpegOddFile : public ::testing::TestWithParam<OddCase> {};

TEST_P(JpegOddFile, IsKeptWhenTheLibraryDecodesItAndRefusedOtherwise) {
    const OddCase& c = GetParam();
    ASSERT_FALSE(c.file.empty()) << "the case could not be made";
    Decoded d = decode(c.file);
    if (!c.accepted) {
        EXPECT_EQ(d.image, nullptr);
        EXPECT_EQ(d.boxes, 1u);
        return;
    }
    ASSERT_TRUE(d.image);
    EXPECT_EQ(d.boxes, 0u);
    EXPECT_EQ(d.image->width, 64);
    EXPECT_EQ(d.image->height, 64);
    // The picture itself, not a grey fill: the same pixels as the good file
    // where the file carries the same scan.
    if (c.file.size() >= good().size()) {
        Decoded reference = decode(good());
        ASSERT_TRUE(reference.image);
        EXPECT_EQ(d.image->pixels, reference.image->pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegOddFile,
    ::testing::Values(
        OddCase{"Good", good(), true}, OddCase{"Progressive", progressive(), true},
        OddCase{"ExtraneousBytesBeforeTableMarker", insertedBefore(0xDB, "\x01\x02\x03"), true},
        OddCase{"ExtraneousBytesBeforeFrameMarker", insertedBefore(0xC0, std::string(5, 'x')), true},
        OddCase{"ExtraneousBytesBeforeEndMarker", insertedBefore(0xD9, "\x11\x22"), true},
        OddCase{"ZeroedScanParameters", zeroedScanParameters(), true},
        OddCase{"EndsInFrameHeader", good().substr(0, markerAt(good(), 0xC0) + 6), false},
        OddCase{"EndsAfterScanHeader", good().substr(0, markerAt(good(), 0xDA) + 14), false},
        OddCase{"EndsHalfWayThroughScan", good().substr(0, good().size() / 2), false},
        OddCase{"EndsJustBeforeTheLastRows", good().substr(0, good().size() - 40), false},
        OddCase{"NoScanData", withoutScanData(), false},
        OddCase{"NoFrameHeader", good().substr(0, markerAt(good(), 0xC0)) + "\xFF\xD9", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
