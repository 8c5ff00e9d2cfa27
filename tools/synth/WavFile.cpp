/*
 * Packs a sound into a complete WAV image in memory and saves such bytes to disk. Encode appends
 * the header fields and then the samples, and the order of its calls is the file layout. Write
 * stores the bytes as given, without looking at the format.
 */
#include "tools/synth/WavFile.h"

#include "tools/synth/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

namespace {

// Copies exactly four characters without a terminator, which is why the shorter "fmt " tag is
// padded with a space.
void PutText(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(text[i]));
}

// Puts the lowest byte first whatever the machine's own byte order: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xffu));
}

} // namespace

std::vector<std::uint8_t> WavFile::Encode(const SoundBuffer& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.Size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.SampleRate());
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutText(out, "RIFF");
    // This size leaves out the "RIFF" tag and itself, 8 of the 44 header bytes: 100 samples give
    // 200 data bytes and 236 here.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittleEndian(out, 16, 4); // size of the format block
    PutLittleEndian(out, 1, 2);  // integer PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4); // bytes per second
    PutLittleEndian(out, 2, 2);        // bytes per sample frame
    PutLittleEndian(out, 16, 2);       // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (double s : sound.Samples()) {
        // Clamping first keeps the product within 16 bits; the range is symmetric, -32767 to
        // 32767.
        const auto level = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        PutLittleEndian(out, static_cast<std::uint16_t>(level), 2);
    }
    return out;
}

bool WavFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write failure shows in the state tested
    // next.
    file.close();
    return static_cast<bool>(file);
}

} // namespace synth
