#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

class SoundBuffer;

// 16-bit mono PCM in a RIFF/WAVE container, the plainest form every mixer reads.
class WavFile {
public:
    static constexpr int kHeaderBytes = 44;

    // Samples are clipped to [-1, 1] and rounded to the nearest 16-bit step.
    static std::vector<std::uint8_t> Encode(const SoundBuffer& sound);

    // False when the file cannot be written in full.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

} // namespace synth
