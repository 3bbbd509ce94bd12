// The current GLX or EGL context and the size of what it draws into
// (platform/gl_context_id.h).
#include <EGL/egl.h>
#include <GL/glx.h>

#include "platform/gl_context_id.h"

namespace platform {

// GLX is asked first, and EGL only when no GLX context is current.
const void* currentGlContextHandle() {
    const void* context = glXGetCurrentContext();
    if (!context) context = eglGetCurrentContext();
    return context;
}

// The size comes from whichever API has the current context. When neither has one, w and h stay 0
// and the final check returns false.
bool currentDrawableSize(int* width, int* height) {
    unsigned int w = 0, h = 0;
    if (glXGetCurrentContext()) {
        Display* display = glXGetCurrentDisplay();
        const GLXDrawable drawable = glXGetCurrentDrawable();
        if (!display || drawable == None) return false;
        glXQueryDrawable(display, drawable, GLX_WIDTH, &w);
        glXQueryDrawable(display, drawable, GLX_HEIGHT, &h);
    } else if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
        EGLint ew = 0, eh = 0;
        if (surface == EGL_NO_SURFACE ||
            !eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_WIDTH, &ew) ||
            !eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_HEIGHT, &eh))
            return false;
        // EGL gives sizes as signed EGLint values. They are cast here so both branches share the
        // zero test below.
        w = static_cast<unsigned int>(ew);
        h = static_cast<unsigned int>(eh);
    }
    // A zero width or height, including from a GLX query that left w or h untouched, counts as
    // having no drawable.
    if (w == 0 || h == 0) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace platform
