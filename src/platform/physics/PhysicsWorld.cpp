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

uint64_t pairKey(uint32_t firstSerial, uint32_t secondSerial) {
    return (static_cast<uint64_t>(firstSerial) << 32) | secondSerial;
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
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        bool rejoined = collider.leftContacts_;
        collider.leftContacts_ = false;
        if (!collider.participates()) continue;
        ColliderShape shape = collider.worldShape();
        if (!shape.finite()) continue;
        int layer = collider.entity().layer;
        uint32_t collidesWith = validLayer(layer) ? layerMatrix_[layer] : 0u;
        bodies_.push_back({shape, i, collider.serial_, layerBit(layer), collidesWith, collider.isTrigger,
                           rejoined, &collider.entity()});
        bodyBounds_.push_back(shape.bounds());
    }
}

// Only pairs with a trigger matter, so each cell is walked from its triggers: a crowd of
// plain colliders in one cell costs nothing among themselves.
void PhysicsWorld::findContacts() {
    contacts_.clear();
    grid_.rebuild(bodyBounds_);
    for (int cell = 0; cell < grid_.cellCount(); ++cell) {
        std::span<const uint32_t> entries = grid_.cell(cell);
        for (uint32_t a : entries) {
            if (!bodies_[a].trigger) continue;
            for (uint32_t b : entries)
                if (b != a && !(bodies_[b].trigger && b < a)) considerPair(cell, a, b);
        }
    }
    std::sort(contacts_.begin(), contacts_.end(),
              [](const Contact& l, const Contact& r) { return l.key < r.key; });
}

void PhysicsWorld::considerPair(int cell, uint32_t a, uint32_t b) {
    const Body& bodyA = bodies_[a];
    const Body& bodyB = bodies_[b];
    if (!(bodyA.collidesWith & bodyB.layerBit) || bodyA.owner == bodyB.owner) return;
    if (!bodyBounds_[a].overlaps(bodyBounds_[b]) || !grid_.ownsPair(cell, a, b)) return;
    if (!bodyA.shape.overlaps(bodyB.shape)) return;
    const Body& first = a < b ? bodyA : bodyB;
    const Body& second = a < b ? bodyB : bodyA;
    contacts_.push_back({pairKey(first.serial, second.serial), first.collider, second.collider,
                         first.rejoined || second.rejoined});
}

void PhysicsWorld::collectBegins() {
    begins_.clear();
    auto before = previous_.begin();
    for (const Contact& contact : contacts_) {
        before = std::lower_bound(before, previous_.end(), contact.key);
        bool wasTouching = before != previous_.end() && *before == contact.key;
        if (!wasTouching || contact.rejoined) begins_.push_back(contact);
    }
}

void PhysicsWorld::dispatchBegins() {
    dispatching_ = true;
    for (const Contact& contact : begins_) {
        deliver(contact.first, contact.second);
        deliver(contact.second, contact.first);
    }
    dispatching_ = false;
}

void PhysicsWorld::deliver(uint32_t self, uint32_t other) {
    if (!live(self) || !live(other)) return;
    Entity& otherEntity = colliders_[other]->entity();
    listeners_.clear();
    colliders_[self]->entity().getComponents<Behaviour>(listeners_);
    for (Behaviour* listener : listeners_)
        if (listener->isActiveAndEnabled()) listener->onTrigger(otherEntity);
}

// A collider that stopped taking part during the dispatch has left its contacts, so
// it begins them again if it comes back while still overlapping.
void PhysicsWorld::keepLiveContacts() {
    previous_.clear();
    for (const Contact& contact : contacts_)
        if (live(contact.first) && live(contact.second)) previous_.push_back(contact.key);
}

bool PhysicsWorld::live(uint32_t colliderIndex) const {
    const Collider* collider = colliders_[colliderIndex];
    return collider && collider->participates();
}

} // namespace lt
