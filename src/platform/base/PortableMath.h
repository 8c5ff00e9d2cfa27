#pragma once

// The few transcendental functions the rules use, computed the same on every platform. The C
// libraries differ in the last bit of hypotf, sinf, cosf and atan2f for many arguments (the
// desktop's against the browser build's), and a long run of the game drifts apart on such bits:
// which enemy is nearest, where a shot flies. These use only double arithmetic and its square
// root, which every platform rounds alike, and give the float nearest the true value but for
// the rarest ties.

#include <cmath>
#include <limits>

namespace lt {

// The length of (x, y). The squares of floats are exact in double, so only the sum and the root
// round, as the desktop's hypotf does.
inline float planarLength(float x, float y) {
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<float>::infinity();
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Of an angle in radians; accurate for the angles a game turns through (a few thousand turns).
float sine(float radians);
float cosine(float radians);

// The angle of (x, y) from the x axis, in radians, in [-pi, pi], as atan2 tells it.
float arcTangent2(float y, float x);

} // namespace lt
