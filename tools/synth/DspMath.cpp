/*
 * Oscillator and pitch maths for the synth. Phases are wrapped to one cycle and exponents reduced
 * to a small remainder, so short power series suffice.
 */
#include "tools/synth/DspMath.h"

#include <cmath>

namespace synth {

double Wrap(double cycles) {
    // floor rounds down, so negative phases wrap too: -0.25 gives 0.75.
    return cycles - std::floor(cycles);
}

double Sine(double cycles) {
    double turn = Wrap(cycles);
    if (turn >= 0.5) turn -= 1.0;
    double x = 2.0 * kPi * turn;
    // Fold into [-pi/2, pi/2], where the series below is accurate to better than 1e-7.
    if (x > kPi / 2) x = kPi - x;
    // Sine is unchanged by this mirror: -0.8 pi becomes -0.2 pi.
    if (x < -kPi / 2) x = -kPi - x;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 6; ++n) {
        // Each term comes from the last: n = 1 divides by 2 * 3, and n = 6 ends at x^13 / 13!.
        term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

double Exp(double x) {
    // e^x = 2^k * e^r with |r| <= ln2 / 2; ldexp is exact.
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 12; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Triangle(double cycles) {
    const double t = Wrap(cycles);
    if (t < 0.25) return 4.0 * t;
    if (t < 0.75) return 2.0 - 4.0 * t;
    return 4.0 * t - 4.0;
}

double Harmonics(double cycles, int count, int rolloff) {
    double sum = 0.0;
    for (int n = 1; n <= count; ++n) {
        double weight = 1.0;
        for (int r = 0; r < rolloff; ++r)
            weight /= n;
        sum += Sine(cycles * n) * weight;
    }
    return sum;
}

double NoteHz(double midiNote) {
    // Twelve notes double the frequency: 81 gives 880 Hz.
    return 440.0 * Exp((midiNote - 69.0) / 12.0 * kLn2);
}

} // namespace synth
