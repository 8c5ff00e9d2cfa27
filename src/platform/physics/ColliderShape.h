#pragma once

#include "platform/physics/Bounds.h"

#include <cmath>
#include <cstdint>

namespace lt {

// A collider's footprint in the plane at one moment: a circle or an axis-aligned box.
// Shapes that touch overlap, so a target exactly at the edge of a range is in range.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Circle };

    Kind kind = Kind::Box;
    float x = 0, y = 0;                  // centre
    float halfWidth = 0, halfHeight = 0; // a circle's are both its radius

    static ColliderShape box(float x, float y, float halfWidth, float halfHeight) {
        return {Kind::Box, x, y, halfWidth, halfHeight};
    }
    static ColliderShape circle(float x, float y, float radius) {
        return {Kind::Circle, x, y, radius, radius};
    }

    float radius() const { return halfWidth; }
    Bounds bounds() const { return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight}; }
    // NaN or infinite numbers would poison the grid; such a shape takes no part.
    bool finite() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(halfWidth) && std::isfinite(halfHeight);
    }
    bool overlaps(const ColliderShape& other) const;
};

} // namespace lt
