#pragma once

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace lt {

// The fewest significant digits that read back as the same value, so 0.8f is written "0.8"
// rather than "0.800000011920929". Written over printf and strtod, as the web build's standard
// library has no floating-point to_chars.
template <class Real> std::string shortestText(Real value) {
    static_assert(std::is_floating_point_v<Real>);
    char text[48];
    for (int digits = 1; digits <= std::numeric_limits<Real>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Real>(std::strtod(text, nullptr)) == value) break;
    }
    return text;
}

} // namespace lt
