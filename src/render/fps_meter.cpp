/*
 * Counts frames over spans of at least 500 ms and turns each finished span into a rate per second.
 * Until the first span ends, text shows "FPS: -". fpsText clamps the rate to 0 through 99999 and
 * prints one decimal.
 */
#include "render/fps_meter.h"

#include <cstdio>

#include "platform/clock.h"

namespace {
const int32_t kSpanMs = 500;
}  // namespace

void FpsMeter::frameAt(int32_t nowMs) {
    if (!started_) {
        // The first frame opens the first span; rates count the frames after it.
        started_ = true;
        spanStart_ = nowMs;
        framesInSpan_ = 0;
        return;
    }
    ++framesInSpan_;
    if (!platform::millisPassed(spanStart_, nowMs, kSpanMs)) return;
    // Divides by the span's measured length rather than kSpanMs: 31 frames over 520 ms give 59.6.
    fps_ = framesInSpan_ * 1000.0 / platform::millisElapsed(spanStart_, nowMs);
    hasValue_ = true;
    spanStart_ = nowMs;
    framesInSpan_ = 0;
}

std::string FpsMeter::text() const { return hasValue_ ? fpsText(fps_) : std::string("FPS: -"); }

std::string fpsText(double fps) {
    if (fps < 0) fps = 0;
    if (fps > 99999) fps = 99999;
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.1f", fps);
    return text;
}
