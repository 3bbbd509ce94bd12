/*
 * Gives the program a GL context that draws into an off-screen GLX pbuffer of a fixed size, so
 * pixels can be rendered and read back without a window. The constructor opens the X display and
 * picks the first framebuffer configuration that supports pbuffers with 8-bit RGB channels and a
 * 16-bit depth buffer. It then creates the buffer and its context, makes the context current and
 * initialises GLEW; any failure stops there and leaves a text in error_. The destructor releases
 * whatever the constructor got, and readPixels and renderer return empty results unless ok().
 */
#include "platform/gl_offscreen.h"

#include <GL/glew.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include "platform/gl_context_id.h"

namespace platform {

// The X resources of one buffer; each stays at its null value until it is created, which is how
// the destructor knows what to release.
struct OffscreenGl::Impl {
    Display* display = nullptr;
    GLXPbuffer pbuffer = 0;
    GLXContext context = nullptr;
};

namespace {

// X reports failed requests asynchronously through a process-wide handler
// whose default ends the process. While the buffer is being set up a failure
// is only noted, so a display without pbuffer support gives an error text.
bool g_xFailed = false;
int noteXError(Display*, XErrorEvent*) {
    g_xFailed = true;
    return 0;
}

}  // namespace

OffscreenGl::OffscreenGl(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
    // Checked first, so no display is opened for a buffer that cannot exist.
    if (width < 1 || height < 1) {
        error_ = "the buffer needs a positive size";
        return;
    }
    impl_->display = XOpenDisplay(nullptr);
    if (!impl_->display) {
        error_ = "cannot open the X display (is DISPLAY set?)";
        return;
    }
    Display* dpy = impl_->display;
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                              GLX_DEPTH_SIZE, 16, None};
    int count = 0;
    // The attribute list ends with None; GLX returns the matches sorted by its own preference, so
    // configs[0] is the best fit, and the list must be freed with XFree.
    GLXFBConfig* configs = glXChooseFBConfig(dpy, DefaultScreen(dpy), attributes, &count);
    if (!configs || count < 1) {
        if (configs) XFree(configs);
        error_ = "no GLX configuration for an RGBA pbuffer";
        return;
    }
    // The chosen configuration handle is copied out before the list holding it is freed.
    GLXFBConfig config = configs[0];
    XFree(configs);

    // Flushes errors from earlier requests so they are not charged to the pbuffer creation, then
    // clears the flag before the noting handler is installed.
    XSync(dpy, False);
    g_xFailed = false;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(noteXError);
    const int pbufferAttributes[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height,
                                     GLX_PRESERVED_CONTENTS, True, None};
    impl_->pbuffer = glXCreatePbuffer(dpy, config, pbufferAttributes);
    impl_->context = glXCreateNewContext(dpy, config, GLX_RGBA_TYPE, nullptr, True);
    // The second sync forces any error from the two creation requests to arrive while noteXError
    // is still installed; the previous handler is put back right after.
    XSync(dpy, False);
    XSetErrorHandler(previous);
    if (g_xFailed || !impl_->pbuffer || !impl_->context) {
        error_ = "cannot create the pbuffer or its GL context";
        return;
    }
    // GLEW looks up entry points through the current context, so the context must be current
    // before glewInit.
    if (!makeCurrent()) {
        error_ = "cannot make the GL context current";
        return;
    }
    // Makes GLEW load every entry point the driver offers, not only those listed in its extension
    // string.
    glewExperimental = GL_TRUE;
    GLenum glew = glewInit();
    if (glew != GLEW_OK) {
        error_ = std::string("glewInit failed: ") +
                 reinterpret_cast<const char*>(glewGetErrorString(glew));
        return;
    }
    glViewport(0, 0, width, height);
}

OffscreenGl::~OffscreenGl() {
    Display* dpy = impl_->display;
    // Without a display nothing else was created, so there is nothing to release.
    if (!dpy) return;
    if (impl_->context) {
        // The context is released from this thread if it is current, handed to forgetGlContext
        // while its handle still names a live context, and only then destroyed.
        if (glXGetCurrentContext() == impl_->context) glXMakeContextCurrent(dpy, None, None, nullptr);
        forgetGlContext(impl_->context);
        glXDestroyContext(dpy, impl_->context);
    }
    if (impl_->pbuffer) glXDestroyPbuffer(dpy, impl_->pbuffer);
    XCloseDisplay(dpy);
}

bool OffscreenGl::makeCurrent() {
    // False until the constructor has got all three resources; the pbuffer serves as both the draw
    // and the read drawable.
    if (!impl_->display || !impl_->pbuffer || !impl_->context) return false;
    return glXMakeContextCurrent(impl_->display, impl_->pbuffer, impl_->pbuffer,
                                 impl_->context) == True;
}

std::vector<unsigned char> OffscreenGl::readPixels() const {
    // Four bytes per pixel, with the product taken in size_t: a 640 by 480 buffer gives 1,228,800
    // bytes.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    if (!ok()) return {};
    // glFinish waits for all queued drawing so the read sees finished pixels, and pack alignment 1
    // keeps the rows packed without padding.
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GLint drawBuffer = GL_BACK;  // read what was drawn, whichever buffer that is
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::string OffscreenGl::renderer() const {
    // Empty when the context was not set up; otherwise the GL_RENDERER string of the current
    // context, or empty when GL gives none.
    if (!ok()) return {};
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace platform
