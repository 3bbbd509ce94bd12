#include "saver/frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/gl_context_id.h"
#include "platform/gl_surface.h"
#include "render/surface.h"
#include "saver/frame_stats.h"
#include "saver/frame_steps.h"
#include "saver/kept_backdrop.h"
#include "saver/scene_change.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"

namespace {

const double kFieldOfView = 100.0;
const double kNearPlane = 0.0;  // every point in front of the eye gets depth 1
const double kFarPlane = 100.0;
const double kKeptAspect = 1.6;

FrameOverlay g_overlay = nullptr;

// One picture of a window that spans several monitors: its viewport and the
// area it is cut to (x, y, width, height), in GL window coordinates (origin
// at the bottom left).
struct View {
    ViewportLayout layout;
    int area[4];
};
// The pictures of the frame; empty while the frame shows one picture on the
// whole window with the viewport and projection the GL holds.
std::vector<View> g_views;
// Changes with every new set of views (the kept backdrop's key holds it); 0
// stands for the GL's one view.
unsigned long g_viewsSerial = 0;

// Viewport and projection, leaving the model-view matrix selected as it is.
void setProjection(const ViewportLayout& v) {
    glViewport(v.x, v.y, v.width, v.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, v.aspect, kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
}

// Calls draw(last) once per picture of the frame, the last one last: with
// each view's viewport and projection set and drawing cut to its area, or,
// with the one view of the GL, once as things are.
template <typename Draw>
void forEachView(Draw draw) {
    if (g_views.empty()) {
        draw(true);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < g_views.size(); ++i) {
        const View& v = g_views[i];
        setProjection(v.layout);
        glScissor(v.area[0], v.area[1], v.area[2], v.area[3]);
        draw(i + 1 == g_views.size());
    }
    glDisable(GL_SCISSOR_TEST);
}

void clearFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The model-view matrix pushed and the fixed camera placed, blending off.
void placeCamera() {
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glDisable(GL_BLEND);
}

// Whether the drawable still has the size the key was read for. The renderer
// sizes its buffers to the window when the frame first draws into them, after
// the key was read: when the window's size is the same before and after that,
// the buffers have it too, and the kept picture covers them exactly.
bool sizeStill(const BackdropKey& key) {
    int width = 0, height = 0;
    return platform::currentDrawableSize(&width, &height) && width == key.width &&
           height == key.height;
}

// The backdrop of the frame: the black clear, the background and the sun.
// They are put back from the copy kept of them when one fits this frame,
// which also covers every pixel of the drawable, so the frame is not cleared
// first (nothing tests or writes depth). Otherwise the frame is cleared and
// they are drawn and, where they can be, kept. A window resized meanwhile
// gets the full drawing, and nothing is kept from such a frame.
void drawBackdrop(Scene& scene) {
    BackdropKey key;
    const bool keepable = scene.loaded() && currentBackdropKey(scene.serial(), &key);
    key.views = g_views.empty() ? 0 : g_viewsSerial;
    if (keepable && restoreBackdrop(key) && sizeStill(key)) return;
    clearFrame();
    forEachView([&scene](bool) { scene.drawBackdrop(); });
    if (keepable && sizeStill(key)) keepBackdrop(key);
}

// The flakes and the fade quads of every picture. The scene-change step runs
// once, with the last picture: it may replace the scene, which the pictures
// before it have then shown as the step does, ending on the old one's quad.
void drawSnowAndFades(Scene& scene) {
    forEachView([&scene](bool last) {
        scene.drawSnowflakes();
        if (last)
            runSceneChangeStep();
        else
            drawSceneChangeFade();
    });
}

}  // namespace

ViewportLayout computeViewport(int windowWidth, int windowHeight, bool keepAspect) {
    if (windowWidth < 0) windowWidth = 0;
    if (windowHeight < 0) windowHeight = 0;
    ViewportLayout v;
    v.width = windowWidth;
    v.height = keepAspect ? static_cast<int>(windowWidth / kKeptAspect) : windowHeight;
    v.x = 0;
    v.y = (windowHeight - v.height) / 2;
    // A zero-sized window (minimised, or a parent collapsed to nothing) would
    // give an infinite or zero aspect, which the projection cannot take.
    if (v.width > 0 && v.height > 0)
        v.aspect = static_cast<double>(v.width) / v.height;
    else
        v.aspect = 1.0;
    return v;
}

void resizeViewport(int width, int height) { resizeViewports(width, height, {}); }

void resizeViewports(int width, int height, const std::vector<ViewArea>& areas) {
    const bool keepAspect = g_options.KeepAspect_1_6 != 0;
    g_views.clear();
    const bool whole = areas.size() == 1 && areas[0].x == 0 && areas[0].y == 0 &&
                       areas[0].width == width && areas[0].height == height;
    for (const ViewArea& a : areas) {
        if (whole || a.width <= 0 || a.height <= 0) continue;
        View v;
        v.layout = computeViewport(a.width, a.height, keepAspect);
        const int bottom = height - a.y - a.height;  // GL counts rows from the bottom
        v.layout.x += a.x;
        v.layout.y += bottom;
        v.area[0] = a.x;
        v.area[1] = bottom;
        v.area[2] = a.width;
        v.area[3] = a.height;
        g_views.push_back(v);
    }
    if (!g_views.empty()) ++g_viewsSerial;
    // The last view stays set, as after every frame.
    setProjection(g_views.empty() ? computeViewport(width, height, keepAspect) : g_views.back().layout);
    glLoadIdentity();
    if (!g_options.DoNotUseAccumBuffer && accumBufferUsable) {
        glClearAccum(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_ACCUM_BUFFER_BIT);
    }
}

void setFrameOverlay(FrameOverlay overlay) { g_overlay = overlay; }

void beginFrame() {
    placeCamera();
    clearFrame();
}

void renderFrame() {
    if (!currentScene) return;
    // Nothing has moved when no step is due: the picture on screen stands.
    const int steps = takeFrameSteps();
    if (steps < 1) return;
    frameStatsBegin();
    // All but the last step go undrawn; the last is the frame's own below.
    advanceSteps(steps - 1);
    placeCamera();
    currentScene->update();
    drawBackdrop(*currentScene);
    // May replace currentScene; the frame then ends on the old one's black quad.
    drawSnowAndFades(*currentScene);
    glPopMatrix();
    if (g_overlay) g_overlay();
    glFlush();
    SwapBuffers(renderDC);
    frameStatsEnd();
}
