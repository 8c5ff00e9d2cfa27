#pragma once

#include "platform/core/Vec3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/CollisionGrid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lt {

class Behaviour;
class Collider;
class Entity;

// Trigger contacts and overlap queries over every enabled collider of the scene.
// Everything is walked in registration order, so contacts and query results come out
// the same way on every run. Buffers are kept from step to step: once they have grown to
// the largest crowd seen, a step and a query allocate nothing. Registration numbers are
// 32 bits: four billion colliders joining in one run would wrap them.
class PhysicsWorld {
public:
    // Enemies are 0.3 to 0.6 units across on a field of about 6 by 11: most fit in one to
    // four cells, and a cell holds few of them. Measured best between 0.75 and 1.
    static constexpr float defaultCellSize = 0.75f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Called by colliders as they join and leave the scene. Removing is safe at any time,
    // during a contact hook too; a collider added during a step takes part from the next one.
    void add(Collider& collider);
    void remove(Collider& collider);
    size_t colliderCount() const { return colliderCount_; }

    // Colliders follow their entities; every pair that began to overlap since the last
    // step calls onTrigger on the behaviours of both entities, once. Contacts are
    // gathered first and dispatched after, pair by pair in registration order of the
    // pair's earlier collider, then the later one; the earlier collider's entity hears
    // first. A side is skipped when either collider stopped taking part during the
    // dispatch (its entity destroyed, deactivated or the collider disabled by an earlier hook).
    void step();

    // Every enabled collider on a layer of layerMask that overlaps the circle, in a fixed order.
    // Reads where the colliders are now, not where the last step saw them.
    void overlapCircle(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out);

    // Whether colliders of two layers report contacts to each other; all pairs do by default.
    // Layers outside 0..31 never collide and cannot be set.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    // The grid's cell edge in world units; anything but a finite positive size is ignored.
    void setCellSize(float size);
    float cellSize() const { return grid_.cellSize(); }

private:
    // A participating collider as this step found it.
    struct Body {
        ColliderShape shape;
        uint32_t collider; // index into colliders_
        uint32_t serial;   // the collider's registration number
        uint32_t layerBit; // 1 << layer
        uint32_t collidesWith;
        bool rejoined;       // left all contacts since the last step
        const Entity* owner; // colliders of one entity never touch each other
    };
    // A pair of overlapping bodies packed as (earlier << 32 | later), so that sorting the
    // numbers sorts the pairs by registration order.
    using BodyPair = uint64_t;

    void compact();
    void gatherBodies();
    void findContacts();
    void findContactsInCell(int cell, uint32_t trigger, std::span<const uint32_t> others);
    void addContactIfTouching(uint32_t a, uint32_t b);
    void sortContacts();
    void countingPass(const std::vector<BodyPair>& from, std::vector<BodyPair>& to,
                      uint32_t (*bodyOf)(uint64_t));
    uint64_t serialKey(BodyPair pair) const;
    void collectBegins();
    void dispatchBegins();
    void deliver(const Body& self, const Body& other);
    void keepLiveContacts();
    bool live(const Body& body) const;

    std::vector<Collider*> colliders_; // registration order; null where removed until compacted
    size_t colliderCount_ = 0;
    bool hasHoles_ = false;
    bool dispatching_ = false;
    uint32_t nextSerial_ = 1;
    uint32_t layerMatrix_[32];

    CollisionGrid grid_;
    std::vector<Body> bodies_;
    std::vector<Bounds> bodyBounds_;
    std::vector<uint8_t> isTrigger_; // per body: whether it leads the grid's cell lists
    size_t triggerCount_ = 0;
    std::vector<uint32_t> nearby_;   // bodies of a cell whose bounds meet a trigger's, reused
    std::vector<BodyPair> contacts_; // this step's overlapping pairs, sorted
    std::vector<BodyPair> sortScratch_;
    std::vector<uint32_t> sortCounts_;
    std::vector<BodyPair> begins_;      // of those, the ones that were not overlapping before
    std::vector<uint64_t> previous_;    // serial pairs overlapping after the last step, sorted
    std::vector<Behaviour*> listeners_; // reused for each side's behaviours
};

} // namespace lt
