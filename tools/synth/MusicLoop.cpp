#include "tools/synth/MusicLoop.h"

#include "tools/synth/DspMath.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Voices.h"

#include <array>
#include <cstdint>

namespace synth {

namespace {

constexpr double kBeat = 60.0 / 84.0; // 84 beats a minute: unhurried
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;
constexpr double kMusicPeak = 0.35; // music sits well under the effects

struct Chord {
    int bass;
    std::array<int, 4> tones;
};

// Cmaj7 Am7 Fmaj7 G | Em7 Am7 Dm7 G7, which leads back into the first bar.
constexpr std::array<Chord, 8> kProgression{{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 67}},
    {40, {52, 55, 59, 62}},
    {45, {57, 60, 64, 67}},
    {38, {53, 57, 60, 62}},
    {43, {55, 59, 62, 65}},
}};

// Two slightly detuned mellow oscillators under a slow swell.
Voice PadNote(double hz, double length) {
    return [hz, length](double t, double) {
        const double body = Harmonics(hz * 0.9985 * t, 4, 2) + Harmonics(hz * 1.0015 * t, 4, 2);
        return 0.5 * body * Swell(t, 0.6, length, 0.9);
    };
}

Voice BassNote(double hz, double length) {
    return [hz, length](double t, double) {
        const double body = Sine(hz * t) + 0.25 * Sine(2.0 * hz * t) + 0.08 * Sine(3.0 * hz * t);
        return body * Swell(t, 0.015, length, 0.12) * (0.6 + 0.4 * Pluck(t, 0.0, 0.4));
    };
}

void AddPad(SoundBuffer& music, double barStart, const Chord& chord) {
    for (int tone : chord.tones)
        music.AddVoice(barStart, kBar + 0.9, PadNote(NoteHz(tone), kBar), true);
}

void AddBass(SoundBuffer& music, double barStart, const Chord& chord) {
    struct Hit {
        double beat;
        double beats;
        int offset;
    };
    // Root, root, then a step up to the fifth that pulls toward the next bar.
    constexpr Hit kPattern[] = {{0.0, 1.75, 0}, {2.0, 1.0, 0}, {3.0, 0.5, 7}, {3.5, 0.5, 12}};
    for (const Hit& h : kPattern) {
        const double hz = NoteHz(chord.bass + h.offset);
        music.AddVoice(barStart + h.beat * kBeat, (h.beats + 0.2) * kBeat,
                       BassNote(hz, h.beats * kBeat * 0.9), true);
    }
}

void AddArpeggio(SoundBuffer& music, double barStart, const Chord& chord, int bar) {
    // Up and over in the first half of each bar; odd bars turn back down at the end.
    constexpr std::array<int, 8> kRising{0, 1, 2, 3, 2, 1, 2, 3};
    constexpr std::array<int, 8> kTurning{0, 1, 2, 3, 2, 3, 1, 2};
    const auto& pattern = bar % 2 == 0 ? kRising : kTurning;
    for (int step = 0; step < 8; ++step) {
        const double hz = NoteHz(chord.tones[pattern[step]] + 12);
        const double at = barStart + step * kBeat / 2.0;
        const ToneShape pluck{
            .startHz = hz, .endHz = hz, .attack = 0.004, .decay = 0.22, .harmonics = 2, .rolloff = 2};
        music.AddVoice(at, 1.2, Tone(pluck), true);
        ToneShape echo = pluck;
        echo.level = 0.3;
        music.AddVoice(at + 1.5 * kBeat, 1.2, Tone(echo), true);
    }
}

void AddPulse(SoundBuffer& music, double barStart, int bar) {
    // A soft low thump on one and three, a whisper of a shaker between the beats.
    for (int beat = 0; beat < kBeatsPerBar; beat += 2) {
        music.AddVoice(barStart + beat * kBeat, 0.3,
                       Tone({.startHz = 110, .endHz = 48, .glide = 0.08, .attack = 0.002, .decay = 0.09}),
                       true);
    }
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
        const auto seed = static_cast<std::uint32_t>(1000 + bar * kBeatsPerBar + beat);
        music.AddVoice(barStart + (beat + 0.5) * kBeat, 0.12,
                       FilteredNoise({.seed = seed,
                                      .band = NoiseShape::Band::High,
                                      .startHz = 7000,
                                      .endHz = 7000,
                                      .attack = 0.004,
                                      .decay = 0.025}),
                       true);
    }
}

} // namespace

SoundBuffer RenderBackgroundMusic() {
    SoundBuffer pad(kMusicSampleRate, kBar * kProgression.size());
    SoundBuffer bass(kMusicSampleRate, pad.Seconds());
    SoundBuffer arpeggio(kMusicSampleRate, pad.Seconds());
    SoundBuffer pulse(kMusicSampleRate, pad.Seconds());
    for (int bar = 0; bar < static_cast<int>(kProgression.size()); ++bar) {
        const double start = bar * kBar;
        const Chord& chord = kProgression[static_cast<std::size_t>(bar)];
        AddPad(pad, start, chord);
        AddBass(bass, start, chord);
        AddArpeggio(arpeggio, start, chord, bar);
        AddPulse(pulse, start, bar);
    }
    // Balance the parts by their own peaks, then the mix as a whole.
    SoundBuffer music(kMusicSampleRate, pad.Seconds());
    const std::pair<const SoundBuffer*, double> parts[] = {
        {&pad, 0.30}, {&bass, 0.45}, {&arpeggio, 0.22}, {&pulse, 0.18}};
    for (const auto& [part, level] : parts)
        music.Mix(*part, part->Peak() > 0.0 ? level / part->Peak() : 0.0);
    music.NormalisePeak(kMusicPeak);
    return music;
}

} // namespace synth
