/*
 * Tests loadRippleShaders, which reads shaders/ripple.vsh and shaders/ripple.fsh under DataDir and
 * leaves the linked program in rippleProgram. The fixture points DataDir at a temporary directory
 * for each test and restores it afterwards. The tests check that the program links from one vertex
 * shader and one fragment shader, created in that order. They also check that CRLF line endings
 * reach the GL as plain line feeds, and that a missing or empty file gives false and a program of
 * 0.
 */
#include <GL/glew.h>

#include "render/shaders.h"

#include "data/data_dir.h"
#include "support/gl_test.h"
#include "support/temp_dir.h"

namespace {

const char* kVertex =
    "#version 110\n"
    "void main() {\n"
    "    gl_TexCoord[0] = gl_MultiTexCoord0;\n"
    "    gl_Position = ftransform();\n"
    "}\n";
const char* kFragment =
    "#version 110\n"
    "uniform sampler2D picture;\n"
    "void main() { gl_FragColor = texture2D(picture, gl_TexCoord[0].st); }\n";

class RippleShaders : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // DataDir is global, so it is saved here and restored in TearDown. Otherwise later tests
        // would read from a directory that has been deleted.
        savedDataDir_ = DataDir;
        DataDir = dir_.path() + "/";
    }
    void TearDown() override {
        DataDir = savedDataDir_;
        GlTest::TearDown();
    }
    void writeShaders(const std::string& vertex, const std::string& fragment) {
        // An empty string means the file is left out, so an empty file can only be made by writing
        // it directly.
        if (!vertex.empty()) dir_.write("shaders/ripple.vsh", vertex);
        if (!fragment.empty()) dir_.write("shaders/ripple.fsh", fragment);
    }
    std::vector<GLuint> attached() const {
        // Room for four names, more than the two expected, so any extra attachment would show up
        // in the count.
        GLuint names[4] = {};
        GLsizei count = 0;
        glGetAttachedShaders(rippleProgram, 4, &count, names);
        return std::vector<GLuint>(names, names + count);
    }
    static GLint shaderValue(GLuint shader, GLenum what) {
        GLint v = 0;
        glGetShaderiv(shader, what, &v);
        return v;
    }
    TempDir dir_;
    std::string savedDataDir_;
};

TEST_F(RippleShaders, LinksBothStagesMadeInOrder) {
    writeShaders(kVertex, kFragment);
    ASSERT_TRUE(loadRippleShaders());
    ASSERT_TRUE(glIsProgram(rippleProgram));
    std::vector<GLuint> shaders = attached();
    ASSERT_EQ(shaders.size(), 2u);
    // The order of attached shaders is not fixed, so each shader is identified by its type.
    GLuint vertex = shaderValue(shaders[0], GL_SHADER_TYPE) == GL_VERTEX_SHADER ? shaders[0] : shaders[1];
    GLuint fragment = vertex == shaders[0] ? shaders[1] : shaders[0];
    EXPECT_EQ(shaderValue(vertex, GL_SHADER_TYPE), GL_VERTEX_SHADER);
    EXPECT_EQ(shaderValue(fragment, GL_SHADER_TYPE), GL_FRAGMENT_SHADER);
    // Names are handed out in creation order: vertex, fragment, program.
    EXPECT_LT(vertex, fragment);
    EXPECT_LT(fragment, rippleProgram);
    EXPECT_EQ(shaderValue(vertex, GL_COMPILE_STATUS), GL_TRUE);
    EXPECT_EQ(shaderValue(fragment, GL_COMPILE_STATUS), GL_TRUE);
    GLint linked = 0;
    glGetProgramiv(rippleProgram, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
}

TEST_F(RippleShaders, VertexSourceWithCrLfReachesTheGlWithLineFeeds) {
    std::string crlf;
    // Turns each line feed into a carriage return followed by a line feed.
    for (const char* p = kVertex; *p; ++p) crlf += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    writeShaders(crlf, kFragment);
    ASSERT_TRUE(loadRippleShaders());
    for (GLuint shader : attached()) {
        if (shaderValue(shader, GL_SHADER_TYPE) != GL_VERTEX_SHADER) continue;
        std::vector<char> source(4096);
        GLsizei length = 0;
        glGetShaderSource(shader, static_cast<GLsizei>(source.size()), &length, source.data());
        // The source read back equals the line-feed original, so every carriage return was removed
        // before the source reached the GL.
        EXPECT_EQ(std::string(source.data(), length), kVertex);
    }
}

struct MissingCase {
    const char* name;
    std::string vertex, fragment;  // empty: the file is not there
};

class RippleShadersMissing : public RippleShaders,
                             public ::testing::WithParamInterface<MissingCase> {};

TEST_P(RippleShadersMissing, GiveNoProgram) {
    writeShaders(GetParam().vertex, GetParam().fragment);
    // EmptyFragment has the same parameters as NoFragment; writing an empty file here is what
    // makes it a different case.
    if (std::string(GetParam().name) == "EmptyFragment") dir_.write("shaders/ripple.fsh", "");
    EXPECT_FALSE(loadRippleShaders());
    EXPECT_EQ(rippleProgram, 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, RippleShadersMissing,
                         ::testing::Values(MissingCase{"NoVertex", "", kFragment},
                                           MissingCase{"NoFragment", kVertex, ""},
                                           MissingCase{"EmptyFragment", kVertex, ""},
                                           MissingCase{"Neither", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
