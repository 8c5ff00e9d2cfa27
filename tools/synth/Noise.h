#pragma once

#include <cstdint>

namespace synth {

// White noise from a fixed seed: the same seed gives the same hiss on every render.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // Next sample, uniform in [-1, 1].
    double Next();

private:
    std::uint32_t state;
};

} // namespace synth
