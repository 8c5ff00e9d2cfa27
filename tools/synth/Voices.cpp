/*
 * Builds the instruments as closures that return one sample per call from the note's time t and
 * the sample step dt. Tone and FilteredNoise carry state between calls, so they must be called
 * once per sample and in order; Bell works from t alone.
 */
#include "tools/synth/Voices.h"

#include "tools/synth/DspMath.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"

#include <algorithm>

namespace synth {

namespace {

// Quadratic ease from a to b over duration seconds: quick at first, settling into b.
double Glide(double a, double b, double t, double duration) {
    // Without a glide the result is b from the first sample, and the division below is never by
    // zero.
    if (duration <= 0.0) return b;
    // The min holds rest at 0 after the glide; without it the square would grow again and pull the
    // value back towards a. From 400 to 200 over 0.1 s, t = 0.05 gives rest 0.5 and 200 + 200 *
    // 0.25 = 250.
    const double rest = 1.0 - std::min(t / duration, 1.0);
    return b + (a - b) * rest * rest;
}

} // namespace

Voice Tone(const ToneShape& shape) {
    double phase = 0.0;
    return [shape, phase](double t, double dt) mutable {
        double hz = Glide(shape.startHz, shape.endHz, t, shape.glide);
        hz *= 1.0 + shape.vibratoDepth * Sine(shape.vibratoHz * t);
        // Adding up hz * dt keeps the wave continuous while the pitch moves; hz * t would make the
        // phase jump with each change.
        phase += hz * dt;
        return shape.level * Pluck(t, shape.attack, shape.decay) *
               Harmonics(phase, shape.harmonics, shape.rolloff);
    };
}

Voice FilteredNoise(const NoiseShape& shape) {
    Noise noise(shape.seed);
    Filter filter;
    return [shape, noise, filter](double t, double dt) mutable {
        const auto out = filter.Process(noise.Next(), Glide(shape.startHz, shape.endHz, t, shape.glide),
                                        shape.resonance, dt);
        const double pick = shape.band == NoiseShape::Band::Low    ? out.low
                            : shape.band == NoiseShape::Band::High ? out.high
                                                                   : out.band;
        return shape.level * Pluck(t, shape.attack, shape.decay) * pick;
    };
}

Voice Bell(double hz, double decay, double level) {
    struct Partial {
        double ratio;
        double weight;
        double decayShare;
    };
    // At 44.1 kHz a 3000 Hz bell has its top partial at 26790 Hz, 0.61 of the rate, so the loop
    // skips it; the third, at 0.37, still sounds.
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.76, 0.45, 0.55}, {5.40, 0.22, 0.3}, {8.93, 0.1, 0.18}};
    return [hz, decay, level](double t, double dt) {
        double sum = 0.0;
        for (const Partial& p : kPartials) {
            // A partial above the sample rate's limit would fold back as an out-of-tune whistle.
            if (hz * p.ratio * dt >= 0.45) continue;
            sum += p.weight * Sine(hz * p.ratio * t) * Pluck(t, 0.001, decay * p.decayShare);
        }
        return level * sum;
    };
}

} // namespace synth
