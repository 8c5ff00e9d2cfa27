#pragma once

#include "platform/base/Vec2.h"

#include <algorithm>

namespace lt {

// An axis-aligned rectangle on the canvas: top-left corner and size in canvas pixels, y down.
struct CanvasRect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr bool operator==(const CanvasRect&) const = default;
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    // Left and top edges belong to the rectangle, right and bottom ones to its neighbours.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr CanvasRect intersection(const CanvasRect& o) const {
        float left = std::max(x, o.x), top = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {left, top, std::max(0.0f, r - left), std::max(0.0f, b - top)};
    }
};

} // namespace lt
