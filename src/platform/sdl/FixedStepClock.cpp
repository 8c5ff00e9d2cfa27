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
    // A hair of tolerance, so 144 refreshes of 1/144 s make the 60 frames of a second, not 59.
    double due = std::floor(owed_ / step_ + 1e-6);
    if (due > maxFrames_) {
        owed_ = 0;
        return maxFrames_;
    }
    owed_ = std::max(0.0, owed_ - due * step_);
    return static_cast<int>(due);
}

} // namespace lt
