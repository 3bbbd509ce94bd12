#include "scene/fade.h"

FadeQuads fadeQuadsAt(int frameCount, int changeFrequency) {
    // In 64 bits, so that an absurd frequency from a hand-edited settings
    // file cannot overflow the interval. A negative one would make the
    // change due in every frame and keep the screen black for good: it
    // counts as 0, the shortest turn, which still shows each scene.
    const long long frequency = changeFrequency > 0 ? changeFrequency : 0;
    const long long interval = frequency * kFramesPerChangeStep;
    const long long a = frameCount;
    FadeQuads q;
    if (a < kFadeFrames) {
        q.fadeIn = true;
        q.fadeInAlpha = static_cast<float>(1.0 - a / 100.0);
    }
    if (a > interval) {
        q.fadeOut = true;
        q.fadeOutAlpha = static_cast<float>((a - interval) / 100.0);
        q.changeDue = a >= interval + kFadeFrames;
    }
    return q;
}
