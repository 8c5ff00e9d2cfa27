#pragma once

namespace synth {

// Amplitude shapes over a voice's own time t, in seconds.

// Linear rise over attack, then an exponential fall with time constant decay.
double Pluck(double t, double attack, double decay);

// Linear rise over attack, level 1 until length, then a linear fall over release.
double Swell(double t, double attack, double length, double release);

} // namespace synth
