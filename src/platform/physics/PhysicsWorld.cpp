#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr uint32_t allLayers = 0xFFFFFFFFu;

bool validLayer(int layer) {
    return layer >= 0 && layer < 32;
}

uint32_t layerBit(int layer) {
    return validLayer(layer) ? 1u << layer : 0u;
}

uint64_t pack(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

uint32_t firstOf(uint64_t pair) {
    return static_cast<uint32_t>(pair >> 32);
}

uint32_t secondOf(uint64_t pair) {
    return static_cast<uint32_t>(pair);
}

} // namespace

PhysicsWorld::PhysicsWorld() : grid_(defaultCellSize) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), allLayers);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : colliders_)
        if (collider) collider->world_ = nullptr;
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    collider.index_ = static_cast<uint32_t>(colliders_.size());
    collider.serial_ = nextSerial_++;
    collider.leftContacts_ = false;
    colliders_.push_back(&collider);
    ++colliderCount_;
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world_ != this) return;
    colliders_[collider.index_] = nullptr;
    collider.world_ = nullptr;
    --colliderCount_;
    hasHoles_ = true;
}

void PhysicsWorld::step() {
    if (dispatching_) {
        Log::error("PhysicsWorld::step called from a trigger hook; ignored");
        return;
    }
    compact();
    gatherBodies();
    findContacts();
    collectBegins();
    dispatchBegins();
    keepLiveContacts();
}

void PhysicsWorld::overlapCircle(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    out.clear();
    ColliderShape probe = ColliderShape::circle(center.x, center.y, radius);
    if (!(radius >= 0) || !probe.finite()) return;
    for (Collider* collider : colliders_) {
        if (!collider || !(layerMask & layerBit(collider->entity().layer)) || !collider->participates())
            continue;
        if (probe.overlaps(collider->worldShape())) out.push_back(collider);
    }
}

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    if (collide) {
        layerMatrix_[layerA] |= layerBit(layerB);
        layerMatrix_[layerB] |= layerBit(layerA);
    } else {
        layerMatrix_[layerA] &= ~layerBit(layerB);
        layerMatrix_[layerB] &= ~layerBit(layerA);
    }
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
    return validLayer(layerA) && validLayer(layerB) && (layerMatrix_[layerA] & layerBit(layerB)) != 0;
}

void PhysicsWorld::setCellSize(float size) {
    if (std::isfinite(size) && size > 0) grid_.setCellSize(size);
}

// Removal leaves a hole so that indices stay valid while contacts are dispatched;
// the list closes up here, keeping registration order.
void PhysicsWorld::compact() {
    if (!hasHoles_) return;
    std::erase(colliders_, nullptr);
    for (uint32_t i = 0; i < colliders_.size(); ++i)
        colliders_[i]->index_ = i;
    hasHoles_ = false;
}

void PhysicsWorld::gatherBodies() {
    bodies_.clear();
    bodyBounds_.clear();
    isTrigger_.clear();
    triggerCount_ = 0;
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        bool rejoined = collider.leftContacts_;
        collider.leftContacts_ = false;
        if (!collider.participates()) continue;
        ColliderShape shape = collider.worldShape();
        if (!shape.finite()) continue;
        int layer = collider.entity().layer;
        uint32_t collidesWith = validLayer(layer) ? layerMatrix_[layer] : 0u;
        triggerCount_ += collider.isTrigger ? 1 : 0;
        isTrigger_.push_back(collider.isTrigger ? 1 : 0);
        bodies_.push_back(
            {shape, i, collider.serial_, layerBit(layer), collidesWith, rejoined, &collider.entity()});
        bodyBounds_.push_back(shape.bounds());
    }
}

// Only pairs with a trigger matter, so each cell is searched from its triggers, which lead
// its list: a crowd of plain colliders costs nothing among themselves.
void PhysicsWorld::findContacts() {
    contacts_.clear();
    if (triggerCount_ == 0) return;
    grid_.rebuild(bodyBounds_, isTrigger_);
    nearby_.resize(std::max(nearby_.size(), bodies_.size()));
    for (int cell = 0; cell < grid_.cellCount(); ++cell) {
        std::span<const uint32_t> entries = grid_.cell(cell);
        for (uint32_t lead = 0; lead < grid_.leadingCount(cell); ++lead)
            findContactsInCell(cell, entries[lead], entries.subspan(lead + 1));
    }
    sortContacts();
}

// Cells give the contacts in no useful order. Both halves of a pair are body indices, so
// two counting passes, by the later body and then (stably) by the earlier, sort them in
// time linear in contacts and bodies.
void PhysicsWorld::sortContacts() {
    countingPass(contacts_, sortScratch_, secondOf);
    countingPass(sortScratch_, contacts_, firstOf);
}

void PhysicsWorld::countingPass(const std::vector<BodyPair>& from, std::vector<BodyPair>& to,
                                uint32_t (*bodyOf)(uint64_t)) {
    if (sortCounts_.capacity() <= bodies_.size()) sortCounts_.reserve(2 * bodies_.size() + 1);
    sortCounts_.assign(bodies_.size() + 1, 0);
    for (BodyPair pair : from)
        ++sortCounts_[bodyOf(pair) + 1];
    for (size_t i = 1; i < sortCounts_.size(); ++i)
        sortCounts_[i] += sortCounts_[i - 1];
    to.resize(from.size());
    for (BodyPair pair : from)
        to[sortCounts_[bodyOf(pair)]++] = pair;
}

// others: the triggers after this one in the cell, then its plain colliders. The bounds
// test runs without a branch: each hit is written down and the pointer moves on only for a
// hit, because in a crowd the outcome is a coin toss for the branch predictor.
void PhysicsWorld::findContactsInCell(int cell, uint32_t trigger, std::span<const uint32_t> others) {
    const Bounds reach = bodyBounds_[trigger];
    const Bounds* bounds = bodyBounds_.data();
    uint32_t* hits = nearby_.data();
    size_t count = 0;
    for (uint32_t other : others) {
        hits[count] = other;
        count += reach.overlaps(bounds[other]);
    }
    for (size_t i = 0; i < count; ++i)
        if (grid_.ownsPair(cell, trigger, hits[i])) addContactIfTouching(trigger, hits[i]);
}

void PhysicsWorld::addContactIfTouching(uint32_t a, uint32_t b) {
    const Body& bodyA = bodies_[a];
    const Body& bodyB = bodies_[b];
    if (!(bodyA.collidesWith & bodyB.layerBit) || bodyA.owner == bodyB.owner) return;
    if (!bodyA.shape.overlaps(bodyB.shape)) return;
    contacts_.push_back(a < b ? pack(a, b) : pack(b, a));
}

// Serials grow with registration, as body indices do, so serial keys keep the contacts' order.
uint64_t PhysicsWorld::serialKey(BodyPair pair) const {
    return pack(bodies_[firstOf(pair)].serial, bodies_[secondOf(pair)].serial);
}

void PhysicsWorld::collectBegins() {
    begins_.clear();
    auto before = previous_.begin();
    for (BodyPair contact : contacts_) {
        uint64_t key = serialKey(contact);
        before = std::lower_bound(before, previous_.end(), key);
        bool wasTouching = before != previous_.end() && *before == key;
        bool rejoined = bodies_[firstOf(contact)].rejoined || bodies_[secondOf(contact)].rejoined;
        if (!wasTouching || rejoined) begins_.push_back(contact);
    }
}

void PhysicsWorld::dispatchBegins() {
    dispatching_ = true;
    for (BodyPair contact : begins_) {
        const Body& first = bodies_[firstOf(contact)];
        const Body& second = bodies_[secondOf(contact)];
        deliver(first, second);
        deliver(second, first);
    }
    dispatching_ = false;
}

void PhysicsWorld::deliver(const Body& self, const Body& other) {
    if (!live(self) || !live(other)) return;
    Entity& otherEntity = colliders_[other.collider]->entity();
    listeners_.clear();
    colliders_[self.collider]->entity().getComponents<Behaviour>(listeners_);
    for (Behaviour* listener : listeners_)
        if (listener->isActiveAndEnabled()) listener->onTrigger(otherEntity);
}

// A collider that stopped taking part during the dispatch has left its contacts, so
// it begins them again if it comes back while still overlapping. Without a dispatch no
// hook ran, and every body still takes part as it did when gathered.
void PhysicsWorld::keepLiveContacts() {
    previous_.clear();
    for (BodyPair contact : contacts_)
        if (begins_.empty() || (live(bodies_[firstOf(contact)]) && live(bodies_[secondOf(contact)])))
            previous_.push_back(serialKey(contact));
}

bool PhysicsWorld::live(const Body& body) const {
    const Collider* collider = colliders_[body.collider];
    return collider && collider->participates();
}

} // namespace lt
