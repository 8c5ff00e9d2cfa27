#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"

#include <optional>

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
    for (PhysicsBody* body : colliders_)
        if (body) body->world_ = nullptr;
}

void PhysicsWorld::add(PhysicsBody& body) {
    if (body.world_) return;
    body.world_ = this;
    body.index_ = static_cast<uint32_t>(colliders_.size());
    body.serial_ = nextSerial_++;
    body.leftContacts_ = false;
    colliders_.push_back(&body);
    ++colliderCount_;
}

void PhysicsWorld::remove(PhysicsBody& body) {
    if (body.world_ != this) return;
    colliders_[body.index_] = nullptr;
    body.world_ = nullptr;
    --colliderCount_;
    hasHoles_ = true;
}

std::span<const PhysicsWorld::ContactBegin> PhysicsWorld::step() {
    if (stepOpen_) {
        Log::error("PhysicsWorld::step called before the last step ended; ignored");
        return {};
    }
    compact();
    gatherBodies();
    findContacts();
    collectBegins();
    stepOpen_ = true;
    return begins_;
}

PhysicsBody* PhysicsWorld::participant(uint32_t slot) const {
    PhysicsBody* body = colliders_[slot];
    return body && body->participates() ? body : nullptr;
}

void PhysicsWorld::overlapCircle(Vec3 center, float radius, uint32_t layerMask,
                                 std::vector<PhysicsBody*>& out) {
    out.clear();
    ColliderShape probe = ColliderShape::circle(center.x, center.y, radius);
    if (!(radius >= 0) || !probe.finite()) return;
    for (PhysicsBody* body : colliders_) {
        if (!body || !body->participates()) continue;
        const PhysicsBody::Sample sample = body->sample();
        if ((layerMask & layerBit(sample.layer)) && probe.overlaps(sample.shape)) out.push_back(body);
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
    gridBounds_.clear();
    isTrigger_.clear();
    gridBodies_.clear();
    largeBodies_.clear();
    meets_.clear();
    triggerCount_ = 0;
    uint32_t triggerLayers = 0, plainLayers = 0;
    const float largeSpan = largeSpanCells * grid_.cellSize();
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        PhysicsBody& body = *colliders_[i];
        bool rejoined = body.leftContacts_;
        body.leftContacts_ = false;
        if (!body.participates()) continue;
        const PhysicsBody::Sample sample = body.sample();
        if (!sample.shape.finite()) continue;
        const int layer = sample.layer;
        uint32_t collidesWith = validLayer(layer) ? layerMatrix_[layer] : 0u;
        triggerCount_ += sample.isTrigger ? 1 : 0;
        (sample.isTrigger ? triggerLayers : plainLayers) |= layerBit(layer);
        const uint32_t index = static_cast<uint32_t>(bodies_.size());
        const Bounds bounds = sample.shape.bounds();
        bodies_.push_back({sample.shape, i, body.serial_, layerBit(layer), collidesWith, rejoined,
                           sample.isTrigger, sample.owner});
        bodyBounds_.push_back(bounds);
        if (bounds.maxX - bounds.minX > largeSpan || bounds.maxY - bounds.minY > largeSpan) {
            largeBodies_.push_back(index);
            continue;
        }
        gridBodies_.push_back(index);
        gridBounds_.push_back(bounds);
        isTrigger_.push_back(sample.isTrigger ? 1 : 0);
    }
    for (uint32_t body : gridBodies_) {
        const uint32_t with = bodies_[body].collidesWith;
        meets_.push_back(((with & triggerLayers) ? meetsTrigger : 0) |
                         ((with & plainLayers) ? meetsPlain : 0));
    }
}

// Only pairs with a trigger matter, so each cell is searched from its triggers, which lead
// its list: a crowd of plain colliders costs nothing among themselves, and a cell without
// a trigger is not visited. A trigger looks at the cell's other triggers only when its layer
// meets a trigger's, and at its plain colliders only when it meets a plain one's: a volley
// of shots costs nothing among itself, and shots aimed at the turret fly through a crowd
// for free. Layers collide both ways, so of two triggers that meet, both look at the others.
void PhysicsWorld::findContacts() {
    contacts_.clear();
    if (triggerCount_ == 0) return;
    grid_.rebuild(gridBounds_, isTrigger_);
    nearby_.resize(std::max(nearby_.size(), bodies_.size()));
    for (int cell : grid_.leadingCells()) {
        std::span<const uint32_t> entries = grid_.cell(cell);
        const uint32_t leads = grid_.leadingCount(cell);
        const std::span<const uint32_t> plain = entries.subspan(leads);
        for (uint32_t lead = 0; lead < leads; ++lead) {
            const uint32_t trigger = entries[lead];
            const uint8_t meets = meets_[trigger];
            if (meets & meetsTrigger)
                findContactsInCell(cell, trigger, entries.subspan(lead + 1, leads - lead - 1));
            if (meets & meetsPlain) findContactsInCell(cell, trigger, plain);
        }
    }
    findLargeContacts();
    sortContacts();
}

// The few large bodies meet each other directly, and the grid's bodies through the cells
// they cover.
void PhysicsWorld::findLargeContacts() {
    for (size_t i = 0; i < largeBodies_.size(); ++i) {
        const uint32_t large = largeBodies_[i];
        for (size_t j = i + 1; j < largeBodies_.size(); ++j) {
            const uint32_t other = largeBodies_[j];
            if ((bodies_[large].isTrigger || bodies_[other].isTrigger) &&
                bodyBounds_[large].overlaps(bodyBounds_[other]))
                addContactIfTouching(large, other);
        }
        findLargeContactsInGrid(large);
    }
}

void PhysicsWorld::findLargeContactsInGrid(uint32_t large) {
    const Bounds reach = bodyBounds_[large];
    const std::optional<CollisionGrid::CellRange> covered = grid_.cellsMeeting(reach);
    if (!covered) return;
    const bool trigger = bodies_[large].isTrigger;
    for (int row = covered->minRow; row <= covered->maxRow; ++row)
        for (int column = covered->minColumn; column <= covered->maxColumn; ++column) {
            const int cell = row * grid_.columns() + column;
            std::span<const uint32_t> entries = grid_.cell(cell);
            // A plain body meets only the cell's triggers, which lead its list.
            if (!trigger) entries = entries.first(grid_.leadingCount(cell));
            for (uint32_t entry : entries)
                if (grid_.ownsPair(cell, *covered, entry) && reach.overlaps(gridBounds_[entry]))
                    addContactIfTouching(large, gridBodies_[entry]);
        }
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
    const Bounds reach = gridBounds_[trigger];
    const Bounds* bounds = gridBounds_.data();
    uint32_t* hits = nearby_.data();
    size_t count = 0;
    for (uint32_t other : others) {
        hits[count] = other;
        count += reach.overlaps(bounds[other]);
    }
    for (size_t i = 0; i < count; ++i)
        if (grid_.ownsPair(cell, trigger, hits[i]))
            addContactIfTouching(gridBodies_[trigger], gridBodies_[hits[i]]);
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
        while (before != previous_.end() && *before < key) // both lists ascend: one merge pass
            ++before;
        bool wasTouching = before != previous_.end() && *before == key;
        bool rejoined = bodies_[firstOf(contact)].rejoined || bodies_[secondOf(contact)].rejoined;
        if (!wasTouching || rejoined)
            begins_.push_back({bodies_[firstOf(contact)].slot, bodies_[secondOf(contact)].slot});
    }
}

// Without begins no one heard anything, and every body still takes part as it did when
// gathered.
void PhysicsWorld::endStep() {
    stepOpen_ = false;
    previous_.clear();
    for (BodyPair contact : contacts_)
        if (begins_.empty() || (live(bodies_[firstOf(contact)]) && live(bodies_[secondOf(contact)])))
            previous_.push_back(serialKey(contact));
}

bool PhysicsWorld::live(const Body& body) const {
    return participant(body.slot) != nullptr;
}

} // namespace lt
