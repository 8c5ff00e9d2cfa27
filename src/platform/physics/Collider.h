#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace lt {

// A 2D collider on its entity's layer. It takes part in contacts and queries only
// while enabled and its entity is active in the hierarchy and not destroyed.
class Collider : public Component {
public:
    bool isTrigger = true;
    Vec3 offset{}; // centre relative to the entity, in its local axes

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool participates() const;

    void attached() override;
    void detached() override;

private:
    bool enabled_ = true;
};

// An axis-aligned box of the given size, scaled by the entity's scale.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec3 size{1, 1, 0};
};

// A circle of the given radius, scaled by the larger of the entity's x and y scale.
class CircleCollider : public Cloneable<CircleCollider, Collider> {
public:
    float radius = 0.5f;
};

} // namespace lt
