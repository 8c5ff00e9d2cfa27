#include "platform/core/Random.h"

#include <algorithm>

namespace lt {

namespace {
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint32_t unitSteps = (1u << 24) - 1; // a float holds 24 bits of mantissa exactly
} // namespace

Random::Random(std::uint64_t seed, std::uint64_t stream) {
    reseed(seed, stream);
}

void Random::reseed(std::uint64_t seed, std::uint64_t stream) {
    // The reference seeding: the stream picks the odd increment, the seed is mixed in by one step.
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    nextBits();
    state_ += seed;
    nextBits();
}

std::uint32_t Random::nextBits() {
    const std::uint64_t old = state_;
    state_ = old * multiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::unitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8u) / static_cast<float>(unitSteps);
}

float Random::value() {
    return unitFromBits(nextBits());
}

// Lemire's multiply-and-reject: unbiased for every bound, usually without a division.
std::uint32_t Random::below(std::uint32_t bound) {
    std::uint64_t product = static_cast<std::uint64_t>(nextBits()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(nextBits()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32u);
}

int Random::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
    const std::uint32_t offset = span > UINT32_MAX ? nextBits() : below(static_cast<std::uint32_t>(span));
    return static_cast<int>(static_cast<std::int64_t>(lo) + offset);
}

float Random::range(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    // In double so the step cannot overflow for wide bounds; the clamp keeps rounding inside them.
    const double t = value();
    const auto drawn = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * t);
    return std::clamp(drawn, lo, hi);
}

} // namespace lt
