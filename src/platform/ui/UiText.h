#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/render/TextAlign.h"

#include <string>

namespace lt {

// A text label inside its widget's rectangle.
class UiText : public Cloneable<UiText> {
public:
    std::string text;    // UTF-8
    float fontSize = 32; // canvas pixels
    Color color{};
    TextAlign alignment = TextAlign::Center;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
    bool wrap = false;           // break lines at the rectangle's width
    std::string language;        // a language tag such as "ko" that picks the font; empty: from the text
    bool catchesTouches = false; // labels let touches through to what they label
};

} // namespace lt
