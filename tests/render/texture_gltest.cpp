/*
 * Tests Texture against a live GL context. Each test writes a generated TGA or JPEG file, uploads
 * it, and then either draws it with a Sprite and reads back pixels, or queries the texture's level
 * sizes. Every picture is split into four coloured quarters, so probing each quarter shows whether
 * the upload flipped or mirrored it. TextureDraw supplies a temporary directory for the files and
 * a recorder of message boxes. Tests use the recorder to check whether a failure was reported to
 * the user. Parameterised suites cover each creator and the alpha of JPEG pairs; plain tests cover
 * scaling, failures, destroy and sphere mapping.
 */
#include "render/texture.h"

#include <algorithm>
#include <functional>

#include "platform/window.h"
#include "render/picture_files.h"
#include "render/sprite.h"
#include "support/gl_test.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

using pictures::Rgb;

namespace {

// A picture in four quarters, as a user would look at it.
const Rgb kBottomLeft{255, 0, 0}, kBottomRight{0, 255, 0}, kTopLeft{0, 0, 255},
    kTopRight{255, 255, 255};

// Integer halving puts the middle row and column in the top and right halves: for width 6, x 3 to
// 5 are right; for height 30, y 15 to 29 are top.
Rgb quarterAt(int x, int y, int width, int height) {  // y counted from the bottom
    bool top = y >= height / 2, right = x >= width / 2;
    return top ? (right ? kTopRight : kTopLeft) : (right ? kBottomRight : kBottomLeft);
}

std::string quarterJpeg(int width, int height) {
    // colourJpeg hands the callback rows counted from the top, so the row is flipped before
    // choosing a quarter: with height 30, yFromTop 0 becomes y 29, a top quarter.
    return pictures::colourJpeg(width, height, [=](int x, int yFromTop) {
        return quarterAt(x, height - 1 - yFromTop, width, height);
    });
}

// TGA rows are stored bottom row first; type 10 as one raw packet per pixel.
std::string quarterTga(int type, int width, int height, int depth) {
    std::string file = pictures::tgaHeader(type, width, height, depth);
    // Rows are written from y 0 upward, which matches the bottom-row-first storage, so the first
    // row in the file is a bottom quarter.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb c = quarterAt(x, y, width, height);
            // A zero header byte has its high bit clear and a count of 0, which makes a raw packet
            // holding exactly one pixel.
            if (type == 10) file += '\0';
            // Each pixel goes into the file as blue, green, red, the reverse of the Rgb order.
            file += pictures::bytes({c.b, c.g, c.r});
            // At 32 bits every pixel gets an opaque alpha byte after its colour.
            if (depth == 32) file += '\xff';
        }
    return file;
}

// Fixture whose tests draw through a Sprite or inspect GL texture state directly.
class TextureDraw : public GlTest {
protected:
    // Draws the texture over the whole buffer with a white sprite.
    void drawFullScreen(Texture* texture) {
        Sprite sprite;
        sprite.set(texture, width_ / 2.0f, height_ / 2.0f, 0, static_cast<float>(width_),
                   static_cast<float>(height_));
        sprite.draw();
        // Later pixel() reads in these tests follow a capture(), so capture() is called straight
        // after drawing.
        capture();
    }
    // Holds every picture file a test writes; paths from it are passed to the creators.
    TempDir dir_;
    // Records the message boxes shown during a test, so a test can assert that none, or exactly
    // which ones, appeared.
    MessageBoxRecorder boxes_;
};

// tolerance is the per-channel allowance given to nearColour: 0 for the lossless TGA cases, 12 for
// lossy JPEG.
struct CreatorCase {
    const char* name;
    std::function<void(Texture&, const TempDir&)> create;
    int tolerance;
};

class TextureAppearance : public TextureDraw, public ::testing::WithParamInterface<CreatorCase> {};

TEST_P(TextureAppearance, ShowsThePictureUprightAndUnmirrored) {
    // Another upload may have left the GL's default row padding in force.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Texture texture;
    GetParam().create(texture, dir_);
    // An id of 0 means no texture name was made, so the drawing below would be meaningless.
    ASSERT_NE(texture.id, 0u);
    EXPECT_EQ(boxes_.count(), 0u);
    drawFullScreen(&texture);
    struct Probe {
        int x, y;
        Rgb colour;
    };
    // Each probe sits in the middle of one quarter of the 64 by 32 buffer, with y counted from the
    // bottom, away from edges where filtering blends neighbours.
    for (const Probe& p : {Probe{16, 8, kBottomLeft}, Probe{48, 8, kBottomRight},
                           Probe{16, 24, kTopLeft}, Probe{48, 24, kTopRight}}) {
        EXPECT_TRUE(nearColour(pixel(p.x, p.y), {p.colour.r, p.colour.g, p.colour.b, 255},
                               GetParam().tolerance))
            << "at (" << p.x << ", " << p.y << "): " << pixel(p.x, p.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Creators, TextureAppearance,
    ::testing::Values(
        // Rows of 6 x 3 bytes are not a multiple of 4.
        CreatorCase{"UncompressedTga24",
                    [](Texture& t, const TempDir& d) {
                        // At 24 bits a 6-pixel row is 18 bytes, so the 4-byte unpack alignment set
                        // above would skew every row unless the creator sets its own.
                        t.createFromTga(d.write("s.tga", quarterTga(2, 6, 6, 24)).c_str());
                    },
                    0},
        CreatorCase{"RunLengthTga32",
                    [](Texture& t, const TempDir& d) {
                        // Run-length 32-bit file made only of one-pixel raw packets.
                        t.createFromTga(d.write("s.tga", quarterTga(10, 6, 6, 32)).c_str());
                    },
                    0},
        CreatorCase{"MipmappedJpeg",
                    [](Texture& t, const TempDir& d) {
                        // Neither side of 50 by 30 is a power of two.
                        t.createFromJpeg(d.write("b.jpg", quarterJpeg(50, 30)).c_str());
                    },
                    12},
        // Wider than the screen can show: decoded reduced, still upright.
        CreatorCase{"WideMipmappedJpeg",
                    [](Texture& t, const TempDir& d) {
                        t.createFromJpeg(d.write("b.jpg", quarterJpeg(9000, 64)).c_str());
                    },
                    12},
        CreatorCase{"JpegPair",
                    [](Texture& t, const TempDir& d) {
                        // An all-white alpha picture keeps every colour fully visible, so the pair
                        // should look like the colour picture alone.
                        t.createFromJpegPair(
                            d.write("c.jpg", quarterJpeg(30, 30)).c_str(),
                            d.write("a.jpg", pictures::greyJpeg(30, 30, 255)).c_str());
                    },
                    12}),
    [](const auto& info) { return std::string(info.param.name); });

// Queries whichever 2D texture is currently bound, so callers bind first; the result stays 0 if
// nothing is written.
GLint levelZero(GLenum what) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, what, &value);
    return value;
}

// v & (v - 1) clears the lowest set bit: 512 & 511 is 0, 500 & 499 is not; v > 0 excludes 0, which
// would also pass the bit test.
bool powerOfTwo(GLint v) { return v > 0 && (v & (v - 1)) == 0; }

TEST_F(TextureDraw, BackgroundIsScaledByGluWhileThePairKeepsItsSize) {
    // 1000 by 500 has no power-of-two side, so a power-of-two level 0 shows the picture was
    // rescaled.
    std::string background = dir_.write("b.jpg", quarterJpeg(1000, 500));
    Texture scaled;
    scaled.createFromJpeg(background.c_str());
    ASSERT_NE(scaled.id, 0u);
    scaled.bind();
    EXPECT_TRUE(powerOfTwo(levelZero(GL_TEXTURE_WIDTH))) << levelZero(GL_TEXTURE_WIDTH);
    EXPECT_TRUE(powerOfTwo(levelZero(GL_TEXTURE_HEIGHT))) << levelZero(GL_TEXTURE_HEIGHT);

    Texture pair;
    // The same file serves as colour and alpha; the pair keeps its 1000 by 500 size.
    pair.createFromJpegPair(background.c_str(), background.c_str());
    ASSERT_NE(pair.id, 0u);
    pair.bind();
    EXPECT_EQ(levelZero(GL_TEXTURE_WIDTH), 1000);
    EXPECT_EQ(levelZero(GL_TEXTURE_HEIGHT), 500);
    EXPECT_EQ(boxes_.count(), 0u);
}

// A background never needs more texels than the screen can show: one far
// wider than the screen is decoded reduced before GLU sees it.
TEST_F(TextureDraw, BackgroundWiderThanTheScreenBecomesASmallerTexture) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    // A width of 0 or less gives no bound to compare against, so the test is skipped.
    if (screenWidth <= 0) GTEST_SKIP() << "no screen size";
    // Six times the screen comes out at an eighth, which GLU rounds to a
    // power of two no wider than the screen; whole, it would be far wider.
    const int width = std::min(6 * screenWidth, 65000);
    Texture texture;
    texture.createFromJpeg(dir_.write("b.jpg", quarterJpeg(width, 16)).c_str());
    ASSERT_NE(texture.id, 0u);
    EXPECT_EQ(boxes_.count(), 0u);
    texture.bind();
    // Only an upper bound is checked, because GLU may round the reduced width down.
    EXPECT_LE(levelZero(GL_TEXTURE_WIDTH), screenWidth);
    texture.destroy();
}

// alphaPicture is the solid colour of the second picture; alpha is the texel alpha expected from
// it.
struct AlphaCase {
    Rgb alphaPicture;
    int alpha;
};

class PairAlpha : public TextureDraw, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(PairAlpha, IsTheMeanOfTheSecondPictureWithTheFractionDropped) {
    // Stored without colour transform, solid pictures decode exactly.
    std::string alphaFile =
        dir_.write("a.jpg", pictures::solidJpeg(8, 8, GetParam().alphaPicture, JCS_RGB));
    Texture texture;
    texture.createFromJpegPair(
        dir_.write("c.jpg", pictures::solidJpeg(8, 8, {10, 20, 30}, JCS_RGB)).c_str(),
        alphaFile.c_str());
    ASSERT_NE(texture.id, 0u);
    // Eight by eight texels of four bytes each.
    std::vector<unsigned char> texels(8 * 8 * 4);
    texture.bind();
    // Readback rows come back packed, with no padding between them.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The colour channels come from the first picture unchanged, because the JPEG stores them
    // without a colour transform.
    EXPECT_EQ(texels[0], 10);
    EXPECT_EQ(texels[1], 20);
    EXPECT_EQ(texels[2], 30);
    EXPECT_EQ(texels[3], GetParam().alpha);
}

// Means with the fraction dropped: (30+60+91)/3 = 60.33 gives 60, (255+255+254)/3 = 254.67 gives
// 254, and black gives 0.
INSTANTIATE_TEST_SUITE_P(Pictures, PairAlpha,
                         ::testing::Values(AlphaCase{{30, 60, 91}, 60},
                                           AlphaCase{{255, 255, 254}, 254},
                                           AlphaCase{{0, 0, 0}, 0}));

TEST_F(TextureDraw, PairAlphaLetsTheBackgroundThrough) {
    Texture flake;
    // A white flake whose alpha picture is white on its left half and black on its right.
    flake.createFromJpegPair(
        dir_.write("c.jpg", pictures::solidJpeg(16, 16, {255, 255, 255})).c_str(),
        dir_.write("a.jpg", pictures::colourJpeg(16, 16, [](int x, int) {
                       return x < 8 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
                   })).c_str());
    ASSERT_NE(flake.id, 0u);
    // The blue clear colour is what must show where the alpha is 0.
    clearTo(0, 0, 1);
    drawFullScreen(&flake);
    // x 8 lies in the white-alpha half and x 56 in the black half, which shows the blue
    // background.
    EXPECT_TRUE(nearColour(pixel(8, 16), {255, 255, 255, 0}, 8)) << pixel(8, 16);
    EXPECT_TRUE(nearColour(pixel(56, 16), {0, 0, 255, 0}, 8)) << pixel(56, 16);
}

// A 64 by 64 colour picture with a 64 by 32 alpha picture is refused without any message box.
TEST_F(TextureDraw, PairOfDifferentSizesMakesNoTextureAndNoMessage) {
    Texture texture;
    texture.createFromJpegPair(
        dir_.write("c.jpg", pictures::solidJpeg(64, 64, {1, 2, 3})).c_str(),
        dir_.write("a.jpg", pictures::solidJpeg(64, 32, {1, 2, 3})).c_str());
    EXPECT_EQ(texture.id, 0u);
    EXPECT_EQ(boxes_.count(), 0u);
}

TEST_F(TextureDraw, PairReadsBothPicturesEvenWhenTheFirstIsMissing) {
    Texture texture;
    texture.createFromJpegPair(dir_.file("c.jpg").c_str(), dir_.file("a.jpg").c_str());
    EXPECT_EQ(texture.id, 0u);
    // Both loads are attempted and reported, colour picture first, as path and text joined by a
    // bar.
    EXPECT_EQ(boxes_.summary(),
              (std::vector<std::string>{dir_.file("c.jpg") + "|Unable to load JPG File!",
                                        dir_.file("a.jpg") + "|Unable to load JPG File!"}));
}

TEST_F(TextureDraw, FailedOrMissingTextureDrawsAPlainQuad) {
    Texture good;
    good.createFromTga(dir_.write("s.tga", quarterTga(2, 6, 6, 24)).c_str());
    Texture failed;
    failed.createFromTga(dir_.file("missing.tga").c_str());
    EXPECT_EQ(failed.id, 0u);
    // Only the missing file raises a box; the good TGA raises none.
    EXPECT_EQ(boxes_.count(), 1u);
    for (Texture* texture : {&failed, static_cast<Texture*>(nullptr)}) {
        // Binding the good texture first checks that a failed or null texture does not leave it
        // applied.
        drawFullScreen(&good);  // leaves the good texture bound
        Sprite sprite;
        sprite.set(texture, 32, 16, 0, 64, 32);
        // Only green remains of the sprite colour, so an untextured quad is exactly 0, 255, 0 at
        // every corner.
        sprite.red = sprite.blue = 0;
        sprite.draw();
        capture();
        for (int x : {4, 60})
            for (int y : {4, 28})
                EXPECT_EQ(pixel(x, y), (Rgba{0, 255, 0, 255}))
                    << (texture ? "failed" : "no") << " texture at " << x << "," << y;
    }
}

// After destroy the name no longer counts as a texture, id is reset to 0, and a repeat call raises
// no GL error.
TEST_F(TextureDraw, DestroyReleasesTheName) {
    Texture texture;
    texture.createFromTga(dir_.write("s.tga", quarterTga(10, 6, 6, 24)).c_str());
    GLuint name = texture.id;
    ASSERT_TRUE(glIsTexture(name));
    texture.destroy();
    EXPECT_EQ(texture.id, 0u);
    EXPECT_FALSE(glIsTexture(name));
    texture.destroy();  // a second destroy is harmless
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureDraw, SphereMapSwitchesOnCoordinateGenerationForJpegsOnly) {
    Texture tga;
    tga.sphereMap = true;
    tga.createFromTga(dir_.write("s.tga", quarterTga(2, 6, 6, 24)).c_str());
    // Checked before the JPEG is made, because the generation flags are global GL state that the
    // JPEG path turns on.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));

    Texture jpeg;
    jpeg.sphereMap = true;
    jpeg.createFromJpeg(dir_.write("b.jpg", quarterJpeg(16, 16)).c_str());
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
    GLint mode = 0;
    glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &mode);
    EXPECT_EQ(mode, GL_SPHERE_MAP);
}

}  // namespace
