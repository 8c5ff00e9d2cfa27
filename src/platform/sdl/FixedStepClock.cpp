#include "platform/sdl/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace lt {

FixedStepClock::FixedStepClock(double stepSeconds, int maxFramesPerAdvance)
    : step_(stepSeconds > 0 ? stepSeconds : 1.0 / 60), maxFrames_(std::max(1, maxFramesPerAdvance)) {}

void FixedStepClock::setStep(double stepSeconds) {
    if (stepSeconds > 0) step_ = stepSeconds;
}

int FixedStepClock::advance(double elapsedSeconds) {
    if (!(elapsedSeconds > 0)) return 0; // a clock that went back, or nothing: no frame
    owed_ += elapsedSeconds;
    double due = std::floor(owed_ / step_);
    if (due > maxFrames_) {
        owed_ = 0;
        return maxFrames_;
    }
    owed_ -= due * step_;
    return static_cast<int>(due);
}

} // namespace lt
