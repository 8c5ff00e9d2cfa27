/*
 * Maps progress to an eased value with one closed formula per curve, without clamping t.
 */
#include "platform/core/Ease.h"

#include "platform/base/PortableMath.h"

namespace lt {

float applyEase(Ease ease, float t) {
    constexpr float pi = 3.14159265358979323846f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The halves meet at t = 0.5, where both formulas give 0.5.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1;
        // Runs past 1 before settling: t = 0.5 gives about 1.088, t = 1 exactly 1.
        return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    }
    case Ease::InSine:
        return 1 - cosine(t * pi / 2);
    case Ease::OutSine:
        return sine(t * pi / 2);
    case Ease::InOutSine:
        return -(cosine(pi * t) - 1) / 2;
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

} // namespace lt
