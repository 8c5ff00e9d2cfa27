#pragma once

#include <cstdint>

namespace lt {

// The one clock game code reads. Logic advances in fixed frames; the step is
// 1 / targetFrameRate scaled by timeScale, and the clock is the sum of the steps.
struct GameTime {
    int targetFrameRate = 60;
    float timeScale = 1.0f;
    float deltaTime = 0.0f;         // this frame's scaled step
    float unscaledDeltaTime = 0.0f; // this frame's real-time step
    double time = 0.0;              // game clock: the sum of the scaled steps
    double unscaledTime = 0.0;      // real time since start, in whole frames
    int64_t frameCount = 0;         // frames begun so far; the first frame is 1

    float frameStep() const { return 1.0f / static_cast<float>(targetFrameRate); }
    void advance() {
        ++frameCount;
        unscaledDeltaTime = frameStep();
        deltaTime = unscaledDeltaTime * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
    }
};

} // namespace lt
