/*
 * A xorshift generator scaled to audio samples.
 */
#include "tools/synth/Noise.h"

namespace synth {

// Zero would stay zero through every shift and xor, so it is replaced.
Noise::Noise(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}

double Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
}

} // namespace synth
