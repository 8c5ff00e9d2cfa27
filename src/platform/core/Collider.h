#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsBody.h"

namespace lt {

// A 2D collider on its entity's layer, a body of the scene's physics world. It takes part
// in contacts and queries only while enabled and its entity is active in the hierarchy and
// not destroyed.
class Collider : public Component, public PhysicsBody {
public:
    bool isTrigger = true;
    Vec3 offset{}; // centre relative to the entity, in its local axes

    Collider() = default;
    // A copy keeps the settings, not the original's place in a physics world.
    Collider(const Collider& other);

    bool enabled() const { return enabled_; }
    // Disabling leaves every contact: enabled again while still overlapping, it begins anew.
    void setEnabled(bool enabled);
    bool participates() const final;

    // Where the collider lies now, from its entity's world position and scale.
    virtual ColliderShape worldShape() const = 0;

    void attached() override;
    void detached() override;
    void placementChanged() override;

protected:
    Vec3 worldCentre() const;

private:
    bool enabled_ = true;
};

// A collider of one kind, which writes where it lies into a shape by writeWorldShape: its
// shape and its sample are made from that alike for every kind.
template <class Kind> class ColliderOf : public Cloneable<Kind, Collider> {
public:
    ColliderShape worldShape() const final;
    // The shape is written straight into the sample: a shape handed back from a call is read
    // back whole from the stores just made, which stalls on every collider of a crowd.
    bool sample(PhysicsBody::Sample& out) const final;
};

// An axis-aligned box of the given size, scaled by the entity's scale.
class BoxCollider : public ColliderOf<BoxCollider> {
public:
    Vec3 size{1, 1, 0};

    void writeWorldShape(ColliderShape& out) const;
};

// A circle of the given radius, scaled by the larger of the entity's x and y scale.
class CircleCollider : public ColliderOf<CircleCollider> {
public:
    float radius = 0.5f;

    void writeWorldShape(ColliderShape& out) const;
};

extern template class ColliderOf<BoxCollider>;
extern template class ColliderOf<CircleCollider>;

// Destroying an entity marks only that entity until the end of the frame, so a collider
// on a child looks up the chain.
inline bool Collider::participates() const {
    if (!enabled_ || !inWorld() || !entity().activeInHierarchy()) return false;
    for (const Entity* e = &entity(); e; e = e->parent())
        if (e->destroyed()) return false;
    return true;
}

} // namespace lt
