#pragma once

namespace lt {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InSine,
    OutSine,
    InOutSine
};

// Maps linear progress 0..1 to eased progress.
float applyEase(Ease ease, float t);

} // namespace lt
