#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr uint32_t allLayers = 0xFFFFFFFFu;
constexpr uint32_t lookAhead = 8; // bodies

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

// resize() of an emptied vector sizes it exactly, so a step with one contact more than ever
// before would allocate again; growing by at least half keeps a growing crowd from it.
template <class T> void resizeWithRoom(std::vector<T>& v, size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
    v.resize(n);
}

} // namespace

PhysicsWorld::PhysicsWorld() : triggerGrid_(defaultCellSize), plainGrid_(defaultCellSize) {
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
    if (!std::isfinite(size) || size <= 0) return;
    triggerGrid_.setCellSize(size);
    plainGrid_.setCellSize(size);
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
    slots_.clear();
    serials_.clear();
    rejoined_.clear();
    triggerBounds_.clear();
    plainBounds_.clear();
    triggerBodies_.clear();
    plainBodies_.clear();
    largeBodies_.clear();
    triggerLayers_ = plainLayers_ = 0;
    const uint32_t count = static_cast<uint32_t>(colliders_.size());
    for (uint32_t i = 0; i < count; ++i) {
        // A crowd's bodies lie all over the heap: asking for one a few turns ahead hides
        // most of the wait for it.
        if (i + lookAhead < count) __builtin_prefetch(colliders_[i + lookAhead]);
        PhysicsBody& body = *colliders_[i];
        bool rejoined = body.leftContacts_;
        body.leftContacts_ = false;
        if (!body.participates()) continue;
        const PhysicsBody::Sample sample = body.sample();
        if (!sample.shape.finite()) continue;
        const int layer = sample.layer;
        uint32_t collidesWith = validLayer(layer) ? layerMatrix_[layer] : 0u;
        (sample.isTrigger ? triggerLayers_ : plainLayers_) |= layerBit(layer);
        const uint32_t index = static_cast<uint32_t>(bodies_.size());
        const Bounds bounds = sample.shape.bounds();
        bodies_.push_back({sample.shape, layerBit(layer), collidesWith, sample.owner, sample.isTrigger});
        bodyBounds_.push_back(bounds);
        slots_.push_back(i);
        serials_.push_back(body.serial_);
        rejoined_.push_back(rejoined ? 1 : 0);
        fileBody(index, bounds, sample.isTrigger);
    }
}

void PhysicsWorld::fileBody(uint32_t index, const Bounds& bounds, bool isTrigger) {
    const float largeSpan = largeSpanCells * plainGrid_.cellSize();
    if (bounds.maxX - bounds.minX > largeSpan || bounds.maxY - bounds.minY > largeSpan) {
        largeBodies_.push_back(index);
        return;
    }
    (isTrigger ? triggerBodies_ : plainBodies_).push_back(index);
    (isTrigger ? triggerBounds_ : plainBounds_).push_back(bounds);
}

// Only pairs with a trigger matter, so contacts are searched from the triggers: a crowd of
// plain colliders costs nothing among themselves. Layers collide both ways, so of two
// triggers that meet, the earlier one finds the pair. The pairs whose bounds meet are
// gathered first, then their shapes tested in one pass.
void PhysicsWorld::findContacts() {
    contacts_.clear();
    candidateCount_ = 0;
    if (triggerLayers_ == 0) return;
    triggerGrid_.rebuild(triggerBounds_);
    plainGrid_.rebuild(plainBounds_);
    if (nearby_.size() < bodies_.size()) resizeWithRoom(nearby_, bodies_.size());
    for (uint32_t entry = 0; entry < triggerBodies_.size(); ++entry) {
        const uint32_t trigger = triggerBodies_[entry];
        const uint32_t with = bodies_[trigger].collidesWith;
        if (with & plainLayers_) addCandidates(trigger, plainGrid_, plainBodies_, 0);
        if (with & triggerLayers_) addCandidates(trigger, triggerGrid_, triggerBodies_, entry + 1);
    }
    findLargeCandidates();
    keepTouching();
    sortContacts();
}

// The grid's entries from firstEntry on whose bounds meet the body's, as pairs with it.
void PhysicsWorld::addCandidates(uint32_t body, const CollisionGrid& grid,
                                 const std::vector<uint32_t>& bodyOf, uint32_t firstEntry) {
    if (candidates_.size() < candidateCount_ + grid.size())
        resizeWithRoom(candidates_, candidateCount_ + grid.size());
    const uint32_t* found = nearby_.data();
    const size_t count = grid.search(bodyBounds_[body], nearby_.data());
    BodyPair* out = candidates_.data() + candidateCount_;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        out[kept] = pack(body, bodyOf[found[i]]);
        kept += found[i] >= firstEntry;
    }
    candidateCount_ += kept;
}

// The few large bodies meet each other directly, and the grids' bodies by searching them;
// a plain one meets only triggers.
void PhysicsWorld::findLargeCandidates() {
    for (size_t i = 0; i < largeBodies_.size(); ++i) {
        const uint32_t large = largeBodies_[i];
        for (size_t j = i + 1; j < largeBodies_.size(); ++j) {
            const uint32_t other = largeBodies_[j];
            if ((bodies_[large].isTrigger || bodies_[other].isTrigger) &&
                bodyBounds_[large].overlaps(bodyBounds_[other]))
                addCandidate(large, other);
        }
        addCandidates(large, triggerGrid_, triggerBodies_, 0);
        if (bodies_[large].isTrigger) addCandidates(large, plainGrid_, plainBodies_, 0);
    }
}

void PhysicsWorld::addCandidate(uint32_t a, uint32_t b) {
    if (candidates_.size() <= candidateCount_) resizeWithRoom(candidates_, candidateCount_ + 1);
    candidates_[candidateCount_++] = pack(a, b);
}

// Without a branch on the outcome, as in the grid's search.
void PhysicsWorld::keepTouching() {
    resizeWithRoom(contacts_, candidateCount_);
    BodyPair* out = contacts_.data();
    const Body* bodies = bodies_.data();
    size_t kept = 0;
    for (size_t i = 0; i < candidateCount_; ++i) {
        const uint32_t a = firstOf(candidates_[i]), b = secondOf(candidates_[i]);
        const Body& bodyA = bodies[a];
        const Body& bodyB = bodies[b];
        const bool touching = ((bodyA.collidesWith & bodyB.layerBit) != 0) & (bodyA.owner != bodyB.owner) &
                              bodyA.shape.overlaps(bodyB.shape);
        out[kept] = a < b ? pack(a, b) : pack(b, a);
        kept += touching;
    }
    contacts_.resize(kept);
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
    uint32_t* counts = sortCounts_.data();
    for (BodyPair pair : from)
        ++counts[bodyOf(pair) + 1];
    for (size_t i = 1; i < sortCounts_.size(); ++i)
        counts[i] += counts[i - 1];
    resizeWithRoom(to, from.size());
    BodyPair* out = to.data();
    for (BodyPair pair : from)
        out[counts[bodyOf(pair)]++] = pair;
}

// Both lists ascend, so one merge pass tells the new contacts, stepping through both
// without a branch: either list moves on when its key is not above the other's. The last
// step's list is closed by a key above all, so the walk ends with this step's.
void PhysicsWorld::collectBegins() {
    keyContacts();
    resizeWithRoom(begins_, contacts_.size());
    previous_.push_back(UINT64_MAX);
    const uint64_t* before = previous_.data();
    const uint64_t* keys = contactKeys_.data();
    const uint8_t* rejoined = contactRejoined_.data();
    const BodyPair* contacts = contacts_.data();
    ContactBegin* out = begins_.data();
    size_t count = 0, j = 0;
    for (size_t i = 0; i < contacts_.size();) {
        const uint64_t key = keys[i], last = before[j];
        out[count] = {slots_[firstOf(contacts[i])], slots_[secondOf(contacts[i])]};
        count += (key < last) | ((key == last) & rejoined[i]);
        i += key <= last;
        j += last <= key;
    }
    begins_.resize(count);
}

// Serials grow with registration, as body indices do, so serial keys keep the contacts' order.
void PhysicsWorld::keyContacts() {
    resizeWithRoom(contactKeys_, contacts_.size());
    resizeWithRoom(contactRejoined_, contacts_.size());
    for (size_t i = 0; i < contacts_.size(); ++i) {
        const uint32_t a = firstOf(contacts_[i]), b = secondOf(contacts_[i]);
        contactKeys_[i] = pack(serials_[a], serials_[b]);
        contactRejoined_[i] = rejoined_[a] | rejoined_[b];
    }
}

// Without begins no one heard anything, and every body still takes part as it did when
// gathered.
void PhysicsWorld::endStep() {
    stepOpen_ = false;
    if (begins_.empty()) {
        previous_.assign(contactKeys_.begin(), contactKeys_.end());
        return;
    }
    previous_.clear();
    for (size_t i = 0; i < contacts_.size(); ++i)
        if (live(firstOf(contacts_[i])) && live(secondOf(contacts_[i]))) previous_.push_back(contactKeys_[i]);
}

bool PhysicsWorld::live(uint32_t body) const {
    return participant(slots_[body]) != nullptr;
}

} // namespace lt
