// The OpenGL surface of a rendering window and the fixed GL state frames are
// drawn in.
#pragma once

#include "platform/win_types.h"

// The device context frames are presented on.
extern HDC renderDC;
// The pixel format last chosen has a hardware accumulation buffer.
extern bool accumBufferUsable;

// Chooses and sets a double-buffered RGBA format on the window's device
// context (stored in renderDC): asks for 64, then 32, then no accumulation
// bits while only the generic implementation answers, and falls back to
// format 1 when all three are generic. Failures are shown in message boxes
// and set-up goes on.
void setupPixelFormat(HWND window);

// The fixed GL state every frame is drawn in: lighting with the default
// light and colour material, flat shading, 2D texturing, alpha blending.
// Part of the rendering start-up (initRendering); also for drawing frames
// without a window.
void setFixedGlState();
