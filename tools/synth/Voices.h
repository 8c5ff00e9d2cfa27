#pragma once

#include "tools/synth/SoundBuffer.h"

#include <cstdint>

namespace synth {

// The few instruments every sound of the game is built from.

// A pitched tone: harmonics over a pitch that glides from startHz to endHz in glide seconds
// (fast at first, easing into the end pitch), under a pluck envelope.
struct ToneShape {
    double startHz = 440.0;
    double endHz = 440.0;
    double glide = 0.0;
    double attack = 0.002;
    double decay = 0.1;
    int harmonics = 1;
    int rolloff = 1;
    double level = 1.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // fraction of the pitch
};
Voice Tone(const ToneShape& shape);

// Noise through a resonant filter whose cutoff glides from startHz to endHz.
struct NoiseShape {
    enum class Band { Low, Band, High };
    std::uint32_t seed = 1;
    Band band = Band::Band;
    double startHz = 2000.0;
    double endHz = 2000.0;
    double glide = 0.0;
    double resonance = 0.5;
    double attack = 0.001;
    double decay = 0.05;
    double level = 1.0;
};
Voice FilteredNoise(const NoiseShape& shape);

// A struck metal or glass tone: inharmonic partials, the higher ones dying sooner.
Voice Bell(double hz, double decay, double level);

} // namespace synth
