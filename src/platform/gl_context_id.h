// Which OpenGL context is current, as a number, and the size of what it
// draws into: what lets the drawing code
// tell whether GL objects it made earlier belong to the context it now draws
// in. A context's address can come back for a later context once the first
// is destroyed, so the number is not the address: every context the process
// sees gets its own, never used again.
#pragma once

namespace platform {

// The number of the current GLX or EGL context (counting from 1), or 0 when
// none is current.
unsigned long currentGlContextId();

// The size in pixels of the window or pbuffer the current context draws
// into, as the window system has it now; false when there is none (no
// context, or a context without a drawable).
bool currentDrawableSize(int* width, int* height);

// The system's handle of the current context (GLX, EGL or WGL), or null
// when none is current. Each system's file defines it.
const void* currentGlContextHandle();

// The context is about to be destroyed; a later one at the same address gets
// a new number. Called by the code that destroys contexts.
void forgetGlContext(const void* context);

}  // namespace platform
