// The clock of the snow in a hack run: one step per 10 milliseconds of
// elapsed time, whatever the frame rate, so that a run drawing 33 frames a
// second shows the snow at the speed of one drawing 90. A step costs next to
// nothing beside drawing a frame, so a frame simply takes every step it owes.
#pragma once

#include <cstdint>

class StepClock {
public:
    // The elapsed time one step stands for.
    static constexpr int32_t kStepMillis = 10;
    // The most steps one frame takes: one second's worth, or two frame
    // gaps' worth when frames are further apart. After a longer stall (a
    // suspended process, a window hidden for a while) the snow goes on from
    // where it was instead of racing through the time it missed.
    static constexpr int kMaxSteps = 1000 / kStepMillis;

    // frameGapMillis: the least time between frames the run asks for.
    explicit StepClock(int32_t frameGapMillis = 0);

    // The steps due at now (platform::clockMillis), counted from the
    // previous call; the part of a step left over carries to the next call.
    // The first call takes one step, as the first frame of every run does.
    // Up to maxSteps(); past that the time beyond is dropped.
    int stepsDue(int32_t now);
    int maxSteps() const { return maxSteps_; }

private:
    int maxSteps_;
    bool started_ = false;
    int32_t takenUpTo_ = 0;  // the clock reading up to which steps were taken
};
