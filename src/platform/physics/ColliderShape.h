#pragma once

#include "platform/physics/Bounds.h"

#include <algorithm>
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
    // Inline: the contact finder asks it for every pair whose bounds meet.
    bool overlaps(const ColliderShape& other) const {
        if (kind == Kind::Circle && other.kind == Kind::Circle) return circlesOverlap(*this, other);
        if (kind == Kind::Box && other.kind == Kind::Box) return boxesOverlap(*this, other);
        return kind == Kind::Circle ? circleOverlapsBox(*this, other) : circleOverlapsBox(other, *this);
    }

private:
    static bool circlesOverlap(const ColliderShape& a, const ColliderShape& b) {
        const float dx = a.x - b.x, dy = a.y - b.y, reach = a.radius() + b.radius();
        return dx * dx + dy * dy <= reach * reach;
    }
    static bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
        return std::fabs(a.x - b.x) <= a.halfWidth + b.halfWidth &&
               std::fabs(a.y - b.y) <= a.halfHeight + b.halfHeight;
    }
    static bool circleOverlapsBox(const ColliderShape& circle, const ColliderShape& box) {
        const float nearestX = std::clamp(circle.x, box.x - box.halfWidth, box.x + box.halfWidth);
        const float nearestY = std::clamp(circle.y, box.y - box.halfHeight, box.y + box.halfHeight);
        const float dx = circle.x - nearestX, dy = circle.y - nearestY;
        return dx * dx + dy * dy <= circle.radius() * circle.radius();
    }
};

} // namespace lt
