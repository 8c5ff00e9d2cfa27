#pragma once

namespace synth {

// A state-variable filter: one input, low-, band- and high-pass outputs at once.
// The cutoff may change every sample, which is what the sweeps need.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    // resonance from 0 (none) to just under 1 (ringing).
    Output Process(double input, double cutoffHz, double resonance, double dt);

private:
    double low = 0.0;
    double band = 0.0;
};

} // namespace synth
