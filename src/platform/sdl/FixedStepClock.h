#pragma once

namespace lt {

// Turns real time into whole logic frames of a fixed step, so the game runs at the same
// speed whatever the display's refresh rate. After a stall only a few frames are caught
// up and the rest of the time is dropped: the game slows for a moment instead of spending
// ever longer catching up.
class FixedStepClock {
public:
    explicit FixedStepClock(double stepSeconds = 1.0 / 60, int maxFramesPerAdvance = 5);

    // Adds the real time that passed and returns how many logic frames are due now.
    int advance(double elapsedSeconds);
    // Forgets the time owed, as after a pause.
    void reset() { owed_ = 0; }
    void setStep(double stepSeconds);
    double step() const { return step_; }
    double secondsUntilNextFrame() const { return step_ - owed_; }

private:
    double step_;
    int maxFrames_;
    double owed_ = 0; // real time not yet turned into frames, below one step
};

} // namespace lt
