/*
 * Tests two shapes for overlap, choosing the test by both kinds; touching counts, as the
 * comparisons include equality.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

bool circlesOverlap(const ColliderShape& a, const ColliderShape& b) {
    float dx = a.x - b.x, dy = a.y - b.y, reach = a.radius() + b.radius();
    // Squares spare a root: radii 2 and 3, centres 3 and 4 apart, give 9 + 16 <= 25, a touch.
    return dx * dx + dy * dy <= reach * reach;
}

bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    return std::fabs(a.x - b.x) <= a.halfWidth + b.halfWidth &&
           std::fabs(a.y - b.y) <= a.halfHeight + b.halfHeight;
}

bool circleOverlapsBox(const ColliderShape& circle, const ColliderShape& box) {
    // The nearest box point to the centre; a centre inside clamps to itself, giving distance 0.
    // Half sizes must not be negative, or the clamp limits cross.
    float nearestX = std::clamp(circle.x, box.x - box.halfWidth, box.x + box.halfWidth);
    float nearestY = std::clamp(circle.y, box.y - box.halfHeight, box.y + box.halfHeight);
    float dx = circle.x - nearestX, dy = circle.y - nearestY;
    return dx * dx + dy * dy <= circle.radius() * circle.radius();
}

} // namespace

bool ColliderShape::overlaps(const ColliderShape& other) const {
    if (kind == Kind::Circle && other.kind == Kind::Circle) return circlesOverlap(*this, other);
    if (kind == Kind::Box && other.kind == Kind::Box) return boxesOverlap(*this, other);
    return kind == Kind::Circle ? circleOverlapsBox(*this, other) : circleOverlapsBox(other, *this);
}

} // namespace lt
