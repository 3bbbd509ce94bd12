#include <GL/glew.h>  // before any other GL header

#include "saver/kept_backdrop.h"

#include <cstring>
#include <map>

#include "platform/gl_context_id.h"

namespace {

struct Kept {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0, height = 0;  // the texture's size and format
    unsigned format = 0;
    BackdropKey key;            // what it holds; context 0 while nothing
};

// One copy per context: a texture name means nothing in another context.
std::map<unsigned long, Kept>& keptByContext() {
    static auto* kept = new std::map<unsigned long, Kept>;  // GL objects outlive statics
    return *kept;
}

// A texture format that holds the drawable's pixels exactly: the same bits
// per channel (alpha may be missing in the drawable); 0 when there is none.
GLenum exactCopyFormat() {
    GLint r = 0, g = 0, b = 0, a = 0;
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &g);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    if (r == 8 && g == 8 && b == 8 && (a == 0 || a == 8)) return GL_RGBA8;
    if (r == 10 && g == 10 && b == 10 && (a == 0 || a == 2)) return GL_RGB10_A2;
    return 0;
}

bool drawsIntoFramebufferObject() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    return bound != 0;
}

}  // namespace

bool BackdropKey::operator==(const BackdropKey& o) const {
    return scene == o.scene && context == o.context && format == o.format && width == o.width &&
           height == o.height && views == o.views &&
           std::memcmp(viewport, o.viewport, sizeof viewport) == 0 &&
           std::memcmp(projection, o.projection, sizeof projection) == 0 &&
           std::memcmp(modelView, o.modelView, sizeof modelView) == 0;
}

bool currentBackdropKey(unsigned long scene, BackdropKey* key) {
    // Window-sized textures need sides of any length, and copying between
    // framebuffers needs framebuffer objects.
    if (!GLEW_VERSION_3_0 && !(GLEW_ARB_framebuffer_object && GLEW_ARB_texture_non_power_of_two))
        return false;
    key->context = platform::currentGlContextId();
    if (key->context == 0 || drawsIntoFramebufferObject()) return false;
    key->format = exactCopyFormat();
    if (key->format == 0) return false;
    if (!platform::currentDrawableSize(&key->width, &key->height)) return false;
    key->scene = scene;
    glGetIntegerv(GL_VIEWPORT, key->viewport);
    glGetFloatv(GL_PROJECTION_MATRIX, key->projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, key->modelView);
    return true;
}

namespace {

// Copies the whole picture from the read to the draw framebuffer, pixel for
// pixel: no scaling, no filtering, no scissor, every colour channel written.
// The kept copy is stored upside down. A window's rows lie in memory top
// first, a texture's bottom first, so this is the order in which both hold
// the same rows at the same places; a copy between them that turns the
// picture over is then, for a software renderer, one copy of memory instead
// of a pass over every pixel. Turned over on keeping and again on putting
// back, the picture comes back as it was on any renderer.
void copyPicture(GLuint from, GLuint to, int width, int height) {
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPopAttrib();
}

// The bits per channel of the bound texture's first level.
bool textureHolds(int bits, int alphaBits) {
    GLint r = 0, g = 0, b = 0, a = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &r);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &g);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_BLUE_SIZE, &b);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &a);
    return r == bits && g == bits && b == bits && a == alphaBits;
}

// Gives the bound texture storage for the picture. For 8 bits per channel
// the format is left to the renderer (unsized RGBA) with the pixels described
// as blue, green, red, alpha bytes: Mesa then stores them in the very layout
// of a window's buffer, which lets it put them back as a copy of memory; a
// sized RGBA8 gets red first, which a copy must convert. Should the renderer
// choose fewer bits, the sized format that keeps every bit is used instead.
void allocatePicture(unsigned format, int width, int height) {
    if (format == GL_RGBA8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        if (textureHolds(8, 8)) return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

bool restoreBackdrop(const BackdropKey& key) {
    auto it = keptByContext().find(key.context);
    if (it == keptByContext().end() || it->second.key != key) return false;
    copyPicture(it->second.framebuffer, 0, key.width, key.height);
    return true;
}

void keepBackdrop(const BackdropKey& key) {
    Kept& kept = keptByContext()[key.context];
    if (kept.width != key.width || kept.height != key.height || kept.format != key.format) {
        glPushAttrib(GL_TEXTURE_BIT);
        if (!kept.texture) glGenTextures(1, &kept.texture);
        glBindTexture(GL_TEXTURE_2D, kept.texture);
        allocatePicture(key.format, key.width, key.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPopAttrib();
        if (!kept.framebuffer) glGenFramebuffers(1, &kept.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.texture, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        kept.width = key.width;
        kept.height = key.height;
        kept.format = key.format;
        kept.key = BackdropKey();
        if (!complete) return;
    }
    copyPicture(0, kept.framebuffer, key.width, key.height);
    kept.key = key;
}
