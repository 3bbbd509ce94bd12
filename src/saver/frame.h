// Projection and the composition of one frame.
#pragma once

#include <vector>

// Where the picture goes in a window, and the projection's aspect ratio.
struct ViewportLayout {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double aspect = 1.0;
};

// The layout for a window's client size. With keepAspect the viewport is
// 1.6 : 1, as wide as the window and centred vertically: black bands above
// and below in a narrower window, the top and bottom cut off in a wider one.
// A degenerate size (no width or no viewport height) gets aspect 1.
ViewportLayout computeViewport(int windowWidth, int windowHeight, bool keepAspect);

// Sets viewport, projection and model-view for a window's client size, and
// clears the accumulation buffer when one is usable and wanted. The frame
// shows one picture on the whole window.
void resizeViewport(int width, int height);

// A part of the window that shows a picture of its own (a monitor the window
// covers), in client coordinates: origin at the top left, y downwards.
struct ViewArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The same for a window that spans several monitors: the frame shows the
// scene in each area, each with the viewport computeViewport gives for the
// area's size, placed in it and cut to it; outside the areas the window is
// black. One area covering the whole window, or none, is resizeViewport.
void resizeViewports(int width, int height, const std::vector<ViewArea>& areas);

// The start of a frame that draws everything anew: the model-view matrix
// pushed and reset, the window cleared to black, the fixed camera placed,
// blending off. The frame routine starts the same way, but leaves out the
// clear when it puts back a kept backdrop, which covers the whole window; the
// benchmarks and tests that stand in for the full redraw use this.
void beginFrame();

// Draws, presents and, when a scene's time is up, changes the current scene.
// Does nothing without a current scene, or when the frame step source
// (saver/frame_steps.h) has no step due; takes the steps it owes first. Over
// several areas the snow moves once and the picture is drawn in each area,
// then presented once.
void renderFrame();

// Something drawn over every frame just before it is presented (such as the
// frame rate of a hack run); none unless set. Null removes it.
using FrameOverlay = void (*)();
void setFrameOverlay(FrameOverlay overlay);
