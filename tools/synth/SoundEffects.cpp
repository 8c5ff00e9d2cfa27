/*
 * Renders the game's one-shot effects, each from a fixed recipe. A function opens a buffer of the
 * effect's full length, adds tone, bell and noise voices at their start times, and passes the
 * buffer to Finish for edge fades and a peak level. Because that last step rescales the whole mix,
 * a voice's level sets its balance against the others, not the final loudness. The noise seeds are
 * constants, so a render repeats exactly.
 */
#include "tools/synth/SoundEffects.h"

#include "tools/synth/DspMath.h"
#include "tools/synth/Voices.h"

namespace synth {

namespace {

using Band = NoiseShape::Band;

// Sounds heard many times a minute sit lower than the rare rewarding ones.
constexpr double kFrequentPeak = 0.45;
// The middle level, used for the enemy's arrival, game over and the flying coins.
constexpr double kCuePeak = 0.6;
constexpr double kRewardPeak = 0.7;

// Takes the buffer by value, so the caller's sound is changed only through the returned one.
SoundBuffer Finish(SoundBuffer sound, double peak) {
    // Fading comes first because it can lower the loudest sample; normalising afterwards still
    // lands exactly on peak. The ramp lies over the voices' own attacks, so an attack shorter than
    // 3 ms is shaped by it as well.
    sound.FadeEdges(0.003);
    sound.NormalisePeak(peak);
    return sound;
}

} // namespace

SoundBuffer RenderTurretShot() {
    // A soft "pew": a falling tone over a short puff of air.
    SoundBuffer sound(kEffectSampleRate, 0.2);
    sound.AddVoice(
        0.0, 0.2,
        Tone({.startHz = 980, .endHz = 210, .glide = 0.11, .decay = 0.045, .harmonics = 3, .rolloff = 2}));
    // The noise ends at 0.08 s, leaving the rest of the 0.2 s to the tone.
    sound.AddVoice(
        0.0, 0.08,
        FilteredNoise(
            {.seed = 11, .startHz = 3200, .endHz = 900, .glide = 0.05, .decay = 0.018, .level = 0.8}));
    return Finish(sound, kFrequentPeak);
}

SoundBuffer RenderEnemyDeath() {
    // A squashy "poof": a dull drop in pitch under noise that closes down.
    SoundBuffer sound(kEffectSampleRate, 0.45);
    sound.AddVoice(0.0, 0.45,
                   Tone({.startHz = 340,
                         .endHz = 70,
                         .glide = 0.3,
                         .attack = 0.004,
                         .decay = 0.12,
                         .harmonics = 2,
                         .rolloff = 2}));
    // Noise and tone share the same 0.3 s glide, so brightness and pitch fall together.
    sound.AddVoice(0.0, 0.45,
                   FilteredNoise({.seed = 23,
                                  .band = Band::Low,
                                  .startHz = 4200,
                                  .endHz = 250,
                                  .glide = 0.3,
                                  .resonance = 0.3,
                                  .attack = 0.003,
                                  .decay = 0.11,
                                  .level = 0.9}));
    return Finish(sound, kFrequentPeak);
}

SoundBuffer RenderEnemyAppear() {
    // A short horn call, low then up a fourth, warning that a turn is coming.
    SoundBuffer sound(kEffectSampleRate, 1.0);
    // Holds what the two notes have in common; each copy below sets its own pitch.
    const ToneShape horn{.attack = 0.05,
                         .decay = 0.35,
                         .harmonics = 6,
                         .rolloff = 1,
                         .level = 0.6,
                         .vibratoHz = 5.5,
                         .vibratoDepth = 0.006};
    ToneShape low = horn;
    low.startHz = low.endHz = NoteHz(55); // G3
    ToneShape high = horn;
    // The scoop starts a whole tone under the target, 58 to 60, and takes 0.06 s.
    high.startHz = NoteHz(58);
    high.endHz = NoteHz(60); // scooped up to C4
    high.glide = 0.06;
    // The low note runs to 0.3 s and the high one enters at 0.22 s, so they overlap by 0.08 s. The
    // high one then fills the buffer: 0.22 + 0.78 = 1.0.
    sound.AddVoice(0.0, 0.3, Tone(low));
    sound.AddVoice(0.22, 0.78, Tone(high));
    return Finish(sound, kCuePeak);
}

SoundBuffer RenderBtnClick() {
    // A dry, bright click that does not tire.
    SoundBuffer sound(kEffectSampleRate, 0.06);
    sound.AddVoice(0.0, 0.06,
                   Tone({.startHz = 2100, .endHz = 1500, .glide = 0.02, .attack = 0.0005, .decay = 0.009}));
    // The noise covers only the first third of the click.
    sound.AddVoice(0.0, 0.02,
                   FilteredNoise({.seed = 5,
                                  .band = Band::High,
                                  .startHz = 5000,
                                  .endHz = 5000,
                                  .attack = 0.0003,
                                  .decay = 0.003,
                                  .level = 0.5}));
    return Finish(sound, kFrequentPeak);
}

SoundBuffer RenderUpgrade() {
    // A quick rising major arpeggio that lands on a ringing top note.
    SoundBuffer sound(kEffectSampleRate, 0.75);
    const int notes[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const double hz = NoteHz(notes[i]);
        // Only the last note rings on; the first three die quickly so the run stays distinct.
        const double decay = i == 3 ? 0.22 : 0.08;
        // Notes start at 0, 0.065, 0.13 and 0.195 s. Each length is what remains of the 0.75 s, so
        // a new start time must change both arguments.
        sound.AddVoice(
            0.065 * i, 0.75 - 0.065 * i,
            Tone({.startHz = hz, .endHz = hz, .decay = decay, .harmonics = 3, .rolloff = 2, .level = 0.6}));
        // Twice the frequency puts the bell an octave above the note.
        sound.AddVoice(0.065 * i, 0.75 - 0.065 * i, Bell(hz * 2.0, decay, 0.15));
    }
    return Finish(sound, kRewardPeak);
}

SoundBuffer RenderGameOver() {
    // Three falling notes in minor, the last one held and slowly fading.
    SoundBuffer sound(kEffectSampleRate, 1.9);
    struct Step {
        double at;
        int note;
        double decay;
    };
    // The longer decay on the third entry makes it the held note; it has 1.9 - 0.56 = 1.34 s to
    // fade.
    const Step steps[] = {{0.0, 67, 0.18}, {0.28, 63, 0.18}, {0.56, 60, 0.55}}; // G4 Eb4 C4
    for (const Step& s : steps) {
        const double hz = NoteHz(s.note);
        sound.AddVoice(s.at, 1.9 - s.at,
                       Tone({.startHz = hz,
                             .endHz = hz,
                             .attack = 0.01,
                             .decay = s.decay,
                             .harmonics = 5,
                             .rolloff = 2,
                             .vibratoHz = 4.5,
                             .vibratoDepth = 0.004}));
        // A quieter copy an octave below, with the same start and decay, gives each note body
        // without the vibrato settings.
        sound.AddVoice(
            s.at, 1.9 - s.at,
            Tone({.startHz = hz / 2, .endHz = hz / 2, .attack = 0.01, .decay = s.decay, .level = 0.5}));
    }
    return Finish(sound, kCuePeak);
}

SoundBuffer RenderGoldReward() {
    // Two bright chimes and a sparkle: something good was given.
    SoundBuffer sound(kEffectSampleRate, 1.0);
    sound.AddVoice(0.0, 1.0, Bell(NoteHz(88), 0.25, 0.7));   // E6
    // Seven semitones above the first chime, a fifth, and entering 0.09 s later while the first
    // still sounds.
    sound.AddVoice(0.09, 0.91, Bell(NoteHz(95), 0.35, 0.6)); // B6
    // Note 76 is an octave below the first chime and supports it from underneath.
    sound.AddVoice(0.0, 1.0,
                   Tone({.startHz = NoteHz(76),
                         .endHz = NoteHz(76),
                         .decay = 0.3,
                         .harmonics = 2,
                         .rolloff = 2,
                         .level = 0.35}));
    sound.AddVoice(0.05, 0.6,
                   FilteredNoise({.seed = 7,
                                  .band = Band::High,
                                  .startHz = 7000,
                                  .endHz = 9000,
                                  .glide = 0.4,
                                  .attack = 0.05,
                                  .decay = 0.15,
                                  .level = 0.12}));
    return Finish(sound, kRewardPeak);
}

SoundBuffer RenderTick() {
    // A woodblock tick for each second of a countdown.
    SoundBuffer sound(kEffectSampleRate, 0.08);
    sound.AddVoice(0.0, 0.08,
                   Tone({.startHz = 1250,
                         .endHz = 1150,
                         .glide = 0.01,
                         .attack = 0.0005,
                         .decay = 0.014,
                         .harmonics = 2,
                         .rolloff = 1}));
    // A higher, fixed overtone with about a third of the main decay, so it colours only the start
    // of the tick.
    sound.AddVoice(0.0, 0.08,
                   Tone({.startHz = 3400, .endHz = 3400, .attack = 0.0005, .decay = 0.005, .level = 0.3}));
    return Finish(sound, kFrequentPeak);
}

SoundBuffer RenderRewardPopup() {
    // A rising swish that opens onto a bright major chord.
    SoundBuffer sound(kEffectSampleRate, 0.9);
    // The swish takes 0.18 s to rise, so it is near its loudest when the chord enters at 0.2 s,
    // and the two overlap until 0.3 s.
    sound.AddVoice(0.0, 0.3,
                   FilteredNoise({.seed = 31,
                                  .startHz = 500,
                                  .endHz = 4000,
                                  .glide = 0.22,
                                  .resonance = 0.6,
                                  .attack = 0.18,
                                  .decay = 0.04,
                                  .level = 0.7}));
    // All four notes start together, unlike the run in RenderUpgrade, which uses the same pitches.
    for (int note : {72, 76, 79, 84}) {
        const double hz = NoteHz(note);
        sound.AddVoice(0.2, 0.7,
                       Tone({.startHz = hz,
                             .endHz = hz,
                             .attack = 0.004,
                             .decay = 0.25,
                             .harmonics = 3,
                             .rolloff = 2,
                             .level = 0.4}));
        sound.AddVoice(0.2, 0.7, Bell(hz * 2.0, 0.2, 0.08));
    }
    return Finish(sound, kRewardPeak);
}

SoundBuffer RenderFlyingCoin() {
    // A run of little coin blips, climbing and thinning out as the coins arrive.
    SoundBuffer sound(kEffectSampleRate, 0.6);
    for (int i = 0; i < 6; ++i) {
        // Integer division lifts the second group of three by 5 semitones: the notes are 84, 86,
        // 88, then 89, 91, 93.
        const double hz = NoteHz(84 + 2 * (i % 3) + i / 3 * 5);
        // Falls from 1.0 for the first blip to 0.4 for the sixth; many more blips would take it
        // below zero.
        const double level = 1.0 - 0.12 * i;
        // Each blip slides up from three quarters of its pitch, a fourth below, within 0.012 s.
        sound.AddVoice(0.06 * i, 0.6 - 0.06 * i,
                       Tone({.startHz = hz * 0.75,
                             .endHz = hz,
                             .glide = 0.012,
                             .attack = 0.001,
                             .decay = 0.05,
                             .harmonics = 4,
                             .rolloff = 2,
                             .level = level}));
    }
    return Finish(sound, kCuePeak);
}

SoundBuffer RenderSwordAttack() {
    // A whoosh that ends in a short metallic clank.
    SoundBuffer sound(kEffectSampleRate, 0.32);
    // The whoosh rises for 0.09 s and ends at 0.14 s, so it is still sounding when the clank
    // strikes at 0.1 s.
    sound.AddVoice(0.0, 0.14,
                   FilteredNoise({.seed = 43,
                                  .startHz = 600,
                                  .endHz = 3200,
                                  .glide = 0.12,
                                  .resonance = 0.55,
                                  .attack = 0.09,
                                  .decay = 0.03,
                                  .level = 0.8}));
    sound.AddVoice(0.1, 0.22, Bell(1180, 0.06, 0.6));
    // A brief high noise burst starts with the bell and sharpens its onset.
    sound.AddVoice(0.1, 0.05,
                   FilteredNoise({.seed = 47,
                                  .band = Band::High,
                                  .startHz = 4000,
                                  .endHz = 4000,
                                  .attack = 0.0005,
                                  .decay = 0.008,
                                  .level = 0.6}));
    return Finish(sound, kFrequentPeak);
}

} // namespace synth
