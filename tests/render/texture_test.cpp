// Textures made while no GL context is current: a window that vanished while
// the saver was starting leaves it without one, and the saver goes on to
// build its first scene regardless.
#include "render/texture.h"

#include <gtest/gtest.h>

#include "render/picture_files.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"

TEST(TextureWithoutContext, EveryKindOfPictureLeavesAnEmptyTextureAndNoBox) {
    ASSERT_EQ(glGetString(GL_VERSION), nullptr) << "this test needs a process without a current GL context";
    TempDir dir;
    MessageBoxRecorder boxes;
    const std::string jpeg = dir.write("b.jpg", pictures::solidJpeg(16, 8, pictures::Rgb{10, 20, 30}));
    const std::string tga = dir.write("s.tga", pictures::tgaHeader(2, 2, 2, 24) + std::string(12, '\x40'));

    Texture background;
    background.createFromJpeg(jpeg.c_str());
    Texture pair;
    pair.createFromJpegPair(jpeg.c_str(), jpeg.c_str());
    Texture sun;
    sun.createFromTga(tga.c_str());

    EXPECT_EQ(background.id, 0u);
    EXPECT_EQ(pair.id, 0u);
    EXPECT_EQ(sun.id, 0u);
    EXPECT_EQ(boxes.count(), 0u);
}
