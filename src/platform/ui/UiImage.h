#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

#include <string>

namespace lt {

// A sprite stretched over its widget's rectangle, or part of it: a bar that fills
// horizontally or vertically, or a countdown that sweeps round from twelve o'clock.
class UiImage : public Cloneable<UiImage> {
public:
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    std::string sprite; // a name in the sprite manifest; empty fills the rectangle with the colour
    Color color{};
    Fill fill = Fill::Whole;
    float fillAmount = 1;        // 0..1
    bool fillReversed = false;   // from the right, from the top, or counter-clockwise
    bool preserveAspect = false; // fit the sprite's natural proportions inside the rectangle
    bool catchesTouches = true;  // touches stop here rather than reach what lies beneath
};

} // namespace lt
