// The part of a frame that stays the same while the scene, the window and
// the projection do: the black clear, the background and the sun. A frame
// draws it the straightforward way once, keeps a copy of the window's pixels
// in a texture, and in later frames puts the copy back with one framebuffer
// copy, pixel for pixel: the same pixels, at a fraction of what re-sampling
// and blending the pictures costs on a software renderer.
#pragma once

// Everything the backdrop's pixels depend on besides the scene's own
// pictures, which never change while the scene lives.
struct BackdropKey {
    unsigned long scene = 0;    // the scene's serial number
    unsigned long context = 0;  // the rendering context's number
    unsigned format = 0;        // the texture format that holds its pixels exactly
    int width = 0;              // the drawable's size in pixels
    int height = 0;
    // The frame's set of pictures on several monitors, a number the frame
    // routine gives it (0: one picture, the viewport and projection below).
    unsigned long views = 0;
    int viewport[4] = {0, 0, 0, 0};
    float projection[16] = {};
    float modelView[16] = {};

    bool operator==(const BackdropKey& o) const;
    bool operator!=(const BackdropKey& o) const { return !(*this == o); }
};

// The key of the frame being drawn now for the scene with this serial, read
// from the GL and the window system (views 0: the frame routine sets it). False when the picture cannot be kept:
// no drawable of known size (drawing into a framebuffer object, say), a
// drawable whose pixels no texture format holds exactly, or a GL without
// framebuffer objects.
bool currentBackdropKey(unsigned long scene, BackdropKey* key);

// Puts the backdrop kept for this key into the frame (covering the whole
// drawable); false, drawing nothing, when none is kept for it.
bool restoreBackdrop(const BackdropKey& key);

// Keeps what the drawable holds now as the backdrop for this key. One copy is
// kept per rendering context; it replaces that context's previous one.
void keepBackdrop(const BackdropKey& key);
