#pragma once

#include <cstdint>
#include <limits>

// Currency and price arithmetic that stops at the int32 bounds instead of wrapping:
// a price or a balance past two billion stays at the bound.
class SafeInt {
public:
    SafeInt() = delete;

    static constexpr int32_t Clamp(int64_t value) {
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
    static constexpr int32_t Add(int32_t a, int32_t b) { return Clamp(int64_t{a} + b); }
    static constexpr int32_t Sub(int32_t a, int32_t b) { return Clamp(int64_t{a} - b); }
    // Takes wide factors so that a price step times a large triangular count still saturates.
    static constexpr int32_t Mul(int64_t a, int64_t b) {
        int64_t product = 0;
        if (__builtin_mul_overflow(a, b, &product))
            return (a < 0) == (b < 0) ? Clamp(INT64_MAX) : Clamp(INT64_MIN);
        return Clamp(product);
    }
};
