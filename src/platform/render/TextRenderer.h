#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/render/TextAlign.h"

#include <string>

namespace lt {

// Text drawn in the world, centred vertically on its entity's position and scaled with it.
class TextRenderer : public Cloneable<TextRenderer> {
public:
    std::string text;    // UTF-8
    float fontSize = 32; // canvas pixels at scale 1
    Color color{};
    TextAlign alignment = TextAlign::Center; // which end of the line sits on the entity's position
    std::string language; // a language tag such as "ja" or "zh-TW" that picks the font; empty: from the text
    int sortingOrder = 0;
    bool visible = true;

    bool drawn() const;
};

} // namespace lt
