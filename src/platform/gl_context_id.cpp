#include "platform/gl_context_id.h"

#include <EGL/egl.h>
#include <GL/glx.h>

#include <map>

namespace platform {

namespace {

struct Ids {
    std::map<const void*, unsigned long> byContext;
    unsigned long last = 0;
};

Ids& ids() {
    static Ids* all = new Ids;  // kept to the end: contexts outlive statics
    return *all;
}

}  // namespace

unsigned long currentGlContextId() {
    const void* context = glXGetCurrentContext();
    if (!context) context = eglGetCurrentContext();
    if (!context) return 0;
    Ids& all = ids();
    auto it = all.byContext.find(context);
    if (it != all.byContext.end()) return it->second;
    const unsigned long id = ++all.last;
    all.byContext.emplace(context, id);
    return id;
}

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
        w = static_cast<unsigned int>(ew);
        h = static_cast<unsigned int>(eh);
    }
    if (w == 0 || h == 0) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

void forgetGlContext(const void* context) { ids().byContext.erase(context); }

}  // namespace platform
