/*
 * Piecewise gain curves that voices multiply into their samples.
 */
#include "tools/synth/Envelope.h"

#include "tools/synth/DspMath.h"

namespace synth {

double Pluck(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // With attack 0 this branch is skipped, since t is at least 0 here, so nothing divides by
    // zero.
    if (t < attack) return t / attack;
    return Exp(-(t - attack) / decay);
}

double Swell(double t, double attack, double length, double release) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    if (t < length) return 1.0;
    if (t < length + release) return 1.0 - (t - length) / release;
    return 0.0;
}

} // namespace synth
