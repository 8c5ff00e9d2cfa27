#pragma once

#include "platform/core/Vec3.h"

#include <cstdint>
#include <vector>

namespace lt {

class Collider;

// Trigger contacts and overlap queries over every enabled collider of the scene.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);

    // Colliders follow their entities; every pair that began to overlap since the last
    // step calls onTrigger on the behaviours of both entities, once. Contacts are
    // gathered first and dispatched after.
    void step();

    // Every enabled collider on a layer of layerMask that overlaps the circle, in a fixed order.
    void overlapCircle(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out);

    // Whether colliders of two layers report contacts to each other; all pairs do by default.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

private:
    std::vector<Collider*> colliders_;
    uint32_t layerMatrix_[32];
};

} // namespace lt
