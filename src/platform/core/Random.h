#pragma once

#include <cstdint>

namespace lt {

// The game's one source of chance: a PCG32 generator (XSH RR output over a 64-bit LCG), written
// out here so a seed gives the same sequence with every compiler and standard library. Every
// value is derived from the raw 32-bit outputs by our own arithmetic, never by std distributions.
class Random {
public:
    static constexpr std::uint64_t defaultStream = 0xda3e39cb94b95bdbULL;

    explicit Random(std::uint64_t seed = 0, std::uint64_t stream = defaultStream);
    void reseed(std::uint64_t seed, std::uint64_t stream = defaultStream);

    // The next raw output, uniform over all 32-bit values.
    std::uint32_t nextBits();
    // Uniform in [0, 1], both ends possible (2^24 evenly spaced values).
    float value();
    // Uniform integer with both bounds included. Bounds given the wrong way round are swapped,
    // so range(5, 1) draws from 1..5 like range(1, 5).
    int range(int lo, int hi);
    // Uniform real between the bounds, both possible; either order of bounds.
    float range(float lo, float hi);

    // Maps raw bits to [0, 1] the way value() does: 0 gives 0, all ones give 1.
    static float unitFromBits(std::uint32_t bits);

private:
    std::uint32_t below(std::uint32_t bound);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

} // namespace lt
