#pragma once

#include "platform/base/Vec3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/CollisionGrid.h"
#include "platform/physics/PhysicsBody.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lt {

// Trigger contacts and overlap queries over every participating body. Everything is walked
// in registration order, so contacts and query results come out the same way on every run.
// Buffers are kept from step to step: once they have grown to the largest crowd seen, a step
// and a query allocate nothing.
class PhysicsWorld {
public:
    // Enemies are 0.3 to 0.6 units across on a field of about 6 by 11: most fit in one to
    // four cells, and a cell holds few of them. Measured best between 0.75 and 1.
    static constexpr float defaultCellSize = 0.75f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A pair that began to overlap: the two bodies' registration slots, the earlier first.
    struct ContactBegin {
        uint32_t first, second;
    };

    // Called by bodies as they join and leave. Removing is safe at any time, between a step
    // and its end too; a body added then takes part from the next step.
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    // Called by a body that may have stopped taking part: between a step and its end, the
    // end looks at such bodies alone to drop the contacts they left.
    void participationMayChange(const PhysicsBody& body);
    size_t colliderCount() const { return colliderCount_; }

    // Samples every body where it is now and returns the pairs that began to overlap since
    // the last step, in registration order of the pair's earlier body, then the later one.
    // The caller hears them, then calls endStep before the next step.
    std::span<const ContactBegin> step();
    // The body of a slot, while it is still in the world and takes part; else null. A body
    // that stopped taking part after the step is skipped by what remains of its contacts.
    PhysicsBody* participant(uint32_t slot) const;
    // A body that stopped taking part since the step has left its contacts, so it begins them
    // again if it comes back while still overlapping.
    void endStep();

    // Every participating body on a layer of layerMask that overlaps the circle, in a fixed
    // order. Reads where the bodies are now, not where the last step saw them.
    void overlapCircle(Vec3 center, float radius, uint32_t layerMask, std::vector<PhysicsBody*>& out);
    template <class Body>
    void overlapCircle(Vec3 center, float radius, uint32_t layerMask, std::vector<Body*>& out) {
        overlapCircle(center, radius, layerMask, queried_);
        out.clear();
        for (PhysicsBody* body : queried_)
            out.push_back(static_cast<Body*>(body));
    }

    // Whether colliders of two layers report contacts to each other; all pairs do by default.
    // Layers outside 0..31 never collide and cannot be set.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    // The grid's cell edge in world units; anything but a finite positive size is ignored.
    void setCellSize(float size);
    float cellSize() const { return plainGrid_.cellSize(); }

private:
    // A body that spans more cells than this a side stays out of the grids: every search
    // reaches as far as the largest body filed, and the field's walls would stretch each
    // one over the whole field.
    static constexpr float largeSpanCells = 4;

    // A participating body as this step found it; its slot is kept apart, read only by the
    // pairs found touching.
    struct Body {
        PhysicsBody::Sample sample;
        uint32_t layerBit; // 1 << layer
        uint32_t collidesWith;
    };
    // A pair of bodies packed as (one << 32 | other); a contact puts the earlier first, so
    // that sorting the numbers sorts the contacts by registration order.
    using BodyPair = uint64_t;

    void compact();
    void renumberPrevious();
    void gatherBodies();
    void fileBodies();
    void findContacts();
    static bool touch(const Body& a, const Body& b);
    void addCandidates(uint32_t body, const CollisionGrid& grid);
    void keepTouching();
    void findLargeContacts();
    void addLargeContacts(uint32_t large, const CollisionGrid& grid);
    void addContact(uint32_t earlier, uint32_t later);
    void sortContacts();
    void forgetRejoined();
    void collectBegins();
    void keepLiveContacts();

    std::vector<PhysicsBody*> colliders_; // registration order; null where removed until compacted
    size_t colliderCount_ = 0;
    bool hasHoles_ = false;
    bool stepOpen_ = false;
    uint32_t layerMatrix_[32];
    uint32_t triggerLayers_ = 0, plainLayers_ = 0; // of this step's bodies
    uint32_t triggerReach_ = 0;                    // layers some trigger collides with

    // Triggers and plain colliders are filed apart: a trigger searches the plain grid only
    // when its layer meets a plain one's, and the trigger grid only when it meets a
    // trigger's, so a volley of shots costs nothing among itself and plain colliders are
    // never searched from. A grid that no one would search is left empty.
    CollisionGrid triggerGrid_, plainGrid_;
    CollisionGrid::Extent triggerExtent_, plainExtent_;
    std::vector<Body> bodies_;
    std::vector<Bounds> bodyBounds_;
    std::vector<uint32_t> slots_;                       // per body: index into the world's registration list
    std::vector<uint32_t> triggerBodies_, plainBodies_; // of each grid, ascending
    std::vector<uint32_t> largeBodies_;
    std::vector<uint32_t> rejoinedSlots_; // of this step's bodies that left all contacts since the last
    std::vector<uint32_t> changedSlots_;  // of bodies that may have stopped taking part since the step
    std::vector<uint8_t> slotMarks_;      // per slot, all clear between uses
    std::vector<uint32_t> renumbered_;    // per slot before closing up: the slot after, or noSlot
    std::vector<BodyPair> candidates_;    // pairs whose bounds meet; the first candidateCount_ hold
    size_t candidateCount_ = 0;
    // Pairs are of registration slots from here on: they name the same bodies from one step
    // to the next, and closing up the list renumbers the last step's contacts with it.
    std::vector<BodyPair> found_; // overlapping pairs as found; the first foundCount_ hold
    size_t foundCount_ = 0;
    std::vector<BodyPair> contacts_; // the same, sorted
    std::vector<uint32_t> sortCounts_;
    std::vector<ContactBegin> begins_; // of those, the ones that were not overlapping before
    std::vector<BodyPair> previous_;   // overlapping after the last step, sorted
    std::vector<PhysicsBody*> queried_;
};

} // namespace lt
