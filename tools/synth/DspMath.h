#pragma once

// Sine, exponential and pitch built from plain arithmetic instead of the C library,
// so a sound renders to the same bytes on every machine and compiler.
namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;

// Sine of a phase counted in cycles (1.0 is one full turn).
double Sine(double cycles);

// e to the power x.
double Exp(double x);

// Frequency in hertz of a MIDI note number (69 is A4 at 440 Hz); fractions bend the pitch.
double NoteHz(double midiNote);

// Fractional part of a phase, in [0, 1).
double Wrap(double cycles);

// Triangle wave of a phase in cycles, starting at 0 and rising, in [-1, 1].
double Triangle(double cycles);

// Sum of the first count harmonics, harmonic n weighted 1 / n^rolloff: 1 gives a soft saw, 2 a mellow reed.
double Harmonics(double cycles, int count, int rolloff);

} // namespace synth
