#pragma once

#include "tools/synth/SoundBuffer.h"

namespace synth {

// The background music: eight bars of a calm progression with bass, pad and a light arpeggio,
// 22.05 kHz mono. Every note's tail wraps round to the start, so the loop has no seam.
constexpr int kMusicSampleRate = 22050;

SoundBuffer RenderBackgroundMusic();

} // namespace synth
