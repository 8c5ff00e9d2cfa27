#pragma once

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Vec3.h"
#include "platform/physics/ColliderShape.h"

#include <cstdint>

namespace lt {

class PhysicsWorld;

// A 2D collider on its entity's layer. It takes part in contacts and queries only
// while enabled and its entity is active in the hierarchy and not destroyed.
class Collider : public Component {
public:
    bool isTrigger = true;
    Vec3 offset{}; // centre relative to the entity, in its local axes

    Collider() = default;
    // A copy keeps the settings, not the original's place in a physics world.
    Collider(const Collider& other);

    bool enabled() const { return enabled_; }
    // Disabling leaves every contact: enabled again while still overlapping, it begins anew.
    void setEnabled(bool enabled);
    // Asked for every collider at every step and query, so it is inline.
    bool participates() const;

    // Where the collider lies now, from its entity's world position and scale.
    virtual ColliderShape worldShape() const = 0;

    void attached() override;
    void detached() override;

protected:
    Vec3 worldCentre() const;

private:
    friend class PhysicsWorld;
    bool enabled_ = true;
    bool leftContacts_ = false; // disabled since the last step
    PhysicsWorld* world_ = nullptr;
    uint32_t index_ = 0;  // place in the world's registration list
    uint32_t serial_ = 0; // registration number, never reused
};

// An axis-aligned box of the given size, scaled by the entity's scale.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vec3 size{1, 1, 0};

    ColliderShape worldShape() const override;
};

// A circle of the given radius, scaled by the larger of the entity's x and y scale.
class CircleCollider : public Cloneable<CircleCollider, Collider> {
public:
    float radius = 0.5f;

    ColliderShape worldShape() const override;
};

// Destroying an entity marks only that entity until the end of the frame, so a collider
// on a child looks up the chain.
inline bool Collider::participates() const {
    if (!enabled_ || world_ == nullptr || !entity().activeInHierarchy()) return false;
    for (const Entity* e = &entity(); e; e = e->parent())
        if (e->destroyed()) return false;
    return true;
}

} // namespace lt
