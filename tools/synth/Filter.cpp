#include "tools/synth/Filter.h"

#include "tools/synth/DspMath.h"

#include <algorithm>

namespace synth {

Filter::Output Filter::Process(double input, double cutoffHz, double resonance, double dt) {
    // The simple form is stable only well below a sixth of the sample rate.
    const double hz = std::clamp(cutoffHz, 10.0, 1.0 / (6.0 * dt));
    const double f = 2.0 * Sine(hz * dt / 2.0);
    const double damping = 2.0 * (1.0 - std::clamp(resonance, 0.0, 0.95));
    low += f * band;
    const double high = input - low - damping * band;
    band += f * high;
    return {low, band, high};
}

} // namespace synth
