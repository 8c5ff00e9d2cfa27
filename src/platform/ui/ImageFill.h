#pragma once

#include "platform/base/Vec2.h"
#include "platform/ui/CanvasRect.h"
#include "platform/ui/UiImage.h"

#include <vector>

namespace lt {

// The shapes an image covers, for drawing it and for testing it without a window.
class ImageFill {
public:
    // The rectangle a sprite of the given natural size fits into, centred, keeping its proportions.
    static CanvasRect fitAspect(const CanvasRect& area, Vec2 naturalSize);
    // The covered part of a horizontal or vertical fill; the whole area for other fills.
    static CanvasRect linearPart(const CanvasRect& area, const UiImage& image);
    // A triangle fan for a radial fill: the centre, then the swept outline from twelve
    // o'clock; empty when nothing is filled.
    static std::vector<Vec2> radialFan(const CanvasRect& area, float amount, bool counterClockwise = false);
};

} // namespace lt
