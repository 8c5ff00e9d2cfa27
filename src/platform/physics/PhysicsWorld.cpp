#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"
#include "platform/base/Prefetch.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr uint32_t allLayers = 0xFFFFFFFFu;
constexpr uint32_t noSlot = 0xFFFFFFFFu;
constexpr uint32_t lookAhead = 8;     // bodies
constexpr size_t movesPerContact = 4; // of the insertion pass, on average, before a full sort
// Counting by body pays for every slot: with fewer contacts than this a slot, as in a battle
// whose shots hit now and then, they are sorted as they are.
constexpr size_t slotsPerCountedContact = 16;
// A search reaches across the largest body filed, but a row of cells is read as one run
// however many columns it has: narrow columns keep out most bodies beside the reach.
// Measured best from 4 on.
constexpr int columnsPerCell = 4;
// Merges of the last step's contacts with this step's stepped side by side.
constexpr size_t mergeStretches = 4;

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

PhysicsWorld::PhysicsWorld()
    : triggerGrid_(defaultCellSize, columnsPerCell), plainGrid_(defaultCellSize, columnsPerCell) {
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
    body.leftContacts_ = false;
    colliders_.push_back(&body);
    ++colliderCount_;
}

void PhysicsWorld::remove(PhysicsBody& body) {
    if (body.world_ != this) return;
    participationMayChange(body);
    colliders_[body.index_] = nullptr;
    body.world_ = nullptr;
    --colliderCount_;
    hasHoles_ = true;
}

void PhysicsWorld::participationMayChange(const PhysicsBody& body) {
    if (stepOpen_ && body.world_ == this) changedSlots_.push_back(body.index_);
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
    PhysicsBody::Sample sample;
    for (PhysicsBody* body : colliders_)
        if (body && body->sample(sample) && (layerMask & layerBit(sample.layer)) &&
            probe.overlaps(sample.shape))
            out.push_back(body);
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
// the list closes up here, keeping registration order, and the last step's contacts are
// renumbered with it.
void PhysicsWorld::compact() {
    if (!hasHoles_) return;
    const uint32_t count = static_cast<uint32_t>(colliders_.size());
    resizeWithRoom(renumbered_, count);
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        PhysicsBody* body = colliders_[i];
        renumbered_[i] = body ? kept : noSlot;
        if (!body) continue;
        body->index_ = kept;
        colliders_[kept++] = body;
    }
    colliders_.resize(kept);
    renumberPrevious();
    hasHoles_ = false;
}

// Closing up keeps the order, so the renumbered contacts stay sorted; those of a body that
// left are dropped.
void PhysicsWorld::renumberPrevious() {
    const uint32_t* renumbered = renumbered_.data();
    size_t kept = 0;
    for (const BodyPair pair : previous_) {
        const uint32_t first = renumbered[firstOf(pair)], second = renumbered[secondOf(pair)];
        previous_[kept] = pack(first, second);
        kept += (first != noSlot) & (second != noSlot);
    }
    previous_.resize(kept);
}

// The body lists are sized for every collider first and written through pointers, then cut
// to the participants: a push_back per list and body would cost more than the sampling. A
// body writes its sample straight into its place, and what follows from it is worked out in
// a second pass: read back at once, a sample just written in pieces would stall the reads.
void PhysicsWorld::gatherBodies() {
    const uint32_t count = static_cast<uint32_t>(colliders_.size());
    resizeWithRoom(bodies_, count);
    resizeWithRoom(slots_, count);
    rejoinedSlots_.clear();
    Body* bodies = bodies_.data();
    uint32_t* slots = slots_.data();
    uint32_t gathered = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (i + lookAhead < count) prefetch(colliders_[i + lookAhead]);
        PhysicsBody& body = *colliders_[i];
        const bool hasLeft = body.leftContacts_;
        // Cleared only where set: a store to every body would dirty a line of each, all to
        // be written back.
        if (hasLeft) body.leftContacts_ = false;
        if (!body.sample(bodies[gathered].sample)) continue;
        if (hasLeft) rejoinedSlots_.push_back(i);
        slots[gathered++] = i;
    }
    bodies_.resize(gathered);
    slots_.resize(gathered);
    fileBodies();
}

// A body at NaN or infinity would poison the grids: it is filed in none, so it meets
// nothing. Each grid's bodies are listed with the extent they cover, and their bounds kept
// once, by body, for the grid to file.
void PhysicsWorld::fileBodies() {
    const size_t count = bodies_.size();
    resizeWithRoom(bodyBounds_, count);
    resizeWithRoom(triggerBodies_, count);
    resizeWithRoom(plainBodies_, count);
    largeBodies_.clear();
    triggerLayers_ = plainLayers_ = triggerReach_ = 0;
    CollisionGrid::Extent triggerExtent, plainExtent;
    Body* bodies = bodies_.data();
    Bounds* bodyBounds = bodyBounds_.data();
    uint32_t* triggerBodies = triggerBodies_.data();
    uint32_t* plainBodies = plainBodies_.data();
    size_t triggers = 0, plain = 0;
    const float largeSpan = largeSpanCells * plainGrid_.cellSize();
    for (uint32_t index = 0; index < count; ++index) {
        Body& body = bodies[index];
        if (!body.sample.shape.finite()) continue;
        const int layer = body.sample.layer;
        body.layerBit = layerBit(layer);
        body.collidesWith = validLayer(layer) ? layerMatrix_[layer] : 0u;
        const Bounds bounds = body.sample.shape.bounds();
        bodyBounds[index] = bounds;
        if (body.sample.isTrigger) {
            triggerLayers_ |= body.layerBit;
            triggerReach_ |= body.collidesWith;
        } else {
            plainLayers_ |= body.layerBit;
        }
        if (bounds.maxX - bounds.minX > largeSpan || bounds.maxY - bounds.minY > largeSpan) {
            largeBodies_.push_back(index);
            continue;
        }
        if (body.sample.isTrigger) {
            triggerBodies[triggers++] = index;
            triggerExtent.take(bounds);
        } else {
            plainBodies[plain++] = index;
            plainExtent.take(bounds);
        }
    }
    triggerBodies_.resize(triggers);
    plainBodies_.resize(plain);
    triggerExtent_ = triggerExtent;
    plainExtent_ = plainExtent;
}

// Only pairs with a trigger matter, so contacts are searched from the triggers: a crowd of
// plain colliders costs nothing among themselves. A grid no one searches is not built: large
// bodies search both, triggers only those whose layers they meet. The pairs whose bounds
// meet are gathered first, then their shapes tested in one pass.
void PhysicsWorld::findContacts() {
    candidateCount_ = 0;
    foundCount_ = 0;
    const bool anyLarge = !largeBodies_.empty();
    const bool searchTriggers = anyLarge || (triggerReach_ & triggerLayers_) != 0;
    const bool searchPlain = anyLarge || (triggerReach_ & plainLayers_) != 0;
    const std::span<const uint32_t> none;
    triggerGrid_.rebuild(searchTriggers ? triggerBodies_ : none, bodyBounds_.data(), triggerExtent_);
    plainGrid_.rebuild(searchPlain ? plainBodies_ : none, bodyBounds_.data(), plainExtent_);
    for (const uint32_t trigger : triggerBodies_) {
        const uint32_t with = bodies_[trigger].collidesWith;
        if (with & plainLayers_) addCandidates(trigger, plainGrid_);
        if (with & triggerLayers_) addCandidates(trigger, triggerGrid_);
    }
    keepTouching();
    findLargeContacts();
    sortContacts();
}

bool PhysicsWorld::touch(const Body& a, const Body& b) {
    return ((a.collidesWith & b.layerBit) != 0) & (a.sample.owner != b.sample.owner) &
           a.sample.shape.overlaps(b.sample.shape);
}

// The grid's bodies whose bounds meet the body's, as pairs (body, other).
void PhysicsWorld::addCandidates(uint32_t body, const CollisionGrid& grid) {
    // Sized for a few searches more, so that the next does not size it again.
    const size_t room = grid.size() + CollisionGrid::lanes;
    if (candidates_.size() < candidateCount_ + room) resizeWithRoom(candidates_, candidateCount_ + 4 * room);
    candidateCount_ += grid.search(bodyBounds_[body], pack(body, 0), candidates_.data() + candidateCount_);
}

// Two triggers that meet find each other, and only the earlier one keeps the pair. Written
// without a branch on the outcome, as in the grid's search; each pair puts the earlier body
// first, as slots, which grow with the bodies' numbers.
void PhysicsWorld::keepTouching() {
    const size_t count = candidateCount_; // a local: the stores below might alias the field
    resizeWithRoom(found_, count);
    const Body* bodies = bodies_.data();
    const uint32_t* slots = slots_.data();
    const BodyPair* candidates = candidates_.data();
    BodyPair* out = found_.data();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t trigger = firstOf(candidates[i]), other = secondOf(candidates[i]);
        const Body& b = bodies[other];
        const uint32_t triggerSlot = slots[trigger], otherSlot = slots[other];
        out[kept] = trigger < other ? pack(triggerSlot, otherSlot) : pack(otherSlot, triggerSlot);
        kept += ((trigger < other) | !b.sample.isTrigger) & touch(bodies[trigger], b);
    }
    foundCount_ = kept;
}

// The few large bodies meet each other directly, and the grids' bodies by searching them;
// a plain one meets only triggers. A large body can meet a crowd, found in cell order, so
// its pairs are sorted here, among few.
void PhysicsWorld::findLargeContacts() {
    for (size_t i = 0; i < largeBodies_.size(); ++i) {
        const uint32_t large = largeBodies_[i];
        const size_t first = foundCount_;
        for (size_t j = i + 1; j < largeBodies_.size(); ++j) {
            const uint32_t other = largeBodies_[j];
            if ((bodies_[large].sample.isTrigger || bodies_[other].sample.isTrigger) &&
                touch(bodies_[large], bodies_[other]))
                addContact(large, other);
        }
        addLargeContacts(large, triggerGrid_);
        if (bodies_[large].sample.isTrigger) addLargeContacts(large, plainGrid_);
        std::sort(found_.begin() + static_cast<std::ptrdiff_t>(first),
                  found_.begin() + static_cast<std::ptrdiff_t>(foundCount_));
    }
}

void PhysicsWorld::addLargeContacts(uint32_t large, const CollisionGrid& grid) {
    candidateCount_ = 0;
    addCandidates(large, grid);
    for (size_t i = 0; i < candidateCount_; ++i) {
        const uint32_t other = secondOf(candidates_[i]);
        if (touch(bodies_[large], bodies_[other])) addContact(std::min(large, other), std::max(large, other));
    }
}

void PhysicsWorld::addContact(uint32_t earlier, uint32_t later) {
    if (found_.size() <= foundCount_) resizeWithRoom(found_, foundCount_ + 1);
    found_[foundCount_++] = pack(slots_[earlier], slots_[later]);
}

// Cells give the contacts in no useful order, but triggers search in registration order:
// a counting pass by the earlier body, stable, leaves each body's pairs nearly in order of
// the later one, so a pass of insertion sort moves only the few that a cell put out of turn.
// A body meeting a crowd could leave many out of turn; past a few moves a contact, a full
// sort takes over.
void PhysicsWorld::sortContacts() {
    const size_t count = foundCount_; // a local: the stores below might alias the field
    const size_t slots = colliders_.size();
    if (count * slotsPerCountedContact < slots) {
        resizeWithRoom(contacts_, count);
        std::copy_n(found_.begin(), count, contacts_.begin());
        std::sort(contacts_.begin(), contacts_.end());
        return;
    }
    if (sortCounts_.capacity() <= slots) sortCounts_.reserve(2 * slots + 1);
    sortCounts_.assign(slots + 1, 0);
    uint32_t* counts = sortCounts_.data();
    const BodyPair* found = found_.data();
    for (size_t i = 0; i < count; ++i)
        ++counts[firstOf(found[i]) + 1];
    for (size_t i = 1; i < sortCounts_.size(); ++i)
        counts[i] += counts[i - 1];
    resizeWithRoom(contacts_, count);
    BodyPair* out = contacts_.data();
    for (size_t i = 0; i < count; ++i)
        out[counts[firstOf(found[i])]++] = found[i];
    size_t movesLeft = movesPerContact * count;
    for (size_t i = 1; i < count; ++i) {
        const BodyPair pair = out[i];
        size_t at = i;
        for (; at > 0 && out[at - 1] > pair && movesLeft > 0; --at, --movesLeft)
            out[at] = out[at - 1];
        out[at] = pair;
        if (movesLeft == 0) {
            std::sort(contacts_.begin(), contacts_.end());
            return;
        }
    }
}

// A body that left its contacts begins them anew: what it touched before is forgotten.
void PhysicsWorld::forgetRejoined() {
    if (rejoinedSlots_.empty()) return;
    resizeWithRoom(slotMarks_, colliders_.size());
    for (const uint32_t slot : rejoinedSlots_)
        slotMarks_[slot] = 1;
    std::erase_if(previous_,
                  [&](BodyPair pair) { return slotMarks_[firstOf(pair)] | slotMarks_[secondOf(pair)]; });
    for (const uint32_t slot : rejoinedSlots_)
        slotMarks_[slot] = 0;
}

// Both lists ascend, so a merge tells the new contacts, stepping through both without a
// branch: either list moves on when its pair is not above the other's. Each step waits on
// the loads of the one before, so this step's list is cut into a few stretches, each met
// with the last step's from where it starts, and their merges are stepped side by side.
// A step moves a stretch on by one pair at most, so they are stepped together, unchecked,
// as many times as the nearest to its end has pairs left, and again, until one has none;
// the others are finished alone. The last step's list is closed by a pair above all.
void PhysicsWorld::collectBegins() {
    forgetRejoined();
    const size_t contacts = contacts_.size(); // a local: the stores below might alias the field
    // Each stretch writes its begins from where it starts, one place apart from the next:
    // the write of a step that finds no begin goes to the place after the stretch's last.
    resizeWithRoom(begins_, contacts + mergeStretches);
    previous_.push_back(UINT64_MAX);
    const BodyPair* before = previous_.data();
    const BodyPair* now = contacts_.data();
    ContactBegin* out = begins_.data();
    size_t i[mergeStretches], end[mergeStretches], j[mergeStretches], count[mergeStretches];
    for (size_t s = 0; s < mergeStretches; ++s) {
        i[s] = contacts * s / mergeStretches;
        end[s] = contacts * (s + 1) / mergeStretches;
        j[s] = static_cast<size_t>(std::lower_bound(before, before + previous_.size() - 1,
                                                    i[s] < contacts ? now[i[s]] : UINT64_MAX) -
                                   before);
        count[s] = i[s] + s;
    }
    const auto step = [&](size_t s) {
        const BodyPair pair = now[i[s]], last = before[j[s]];
        out[count[s]] = {firstOf(pair), secondOf(pair)};
        count[s] += pair < last;
        i[s] += pair <= last;
        j[s] += last <= pair;
    };
    for (;;) {
        size_t steps = end[0] - i[0];
        for (size_t s = 1; s < mergeStretches; ++s)
            steps = std::min(steps, end[s] - i[s]);
        if (steps == 0) break;
        for (; steps > 0; --steps)
            for (size_t s = 0; s < mergeStretches; ++s)
                step(s);
    }
    for (size_t s = 0; s < mergeStretches; ++s)
        while (i[s] < end[s])
            step(s);
    size_t kept = count[0];
    for (size_t s = 1; s < mergeStretches; ++s) {
        const size_t from = contacts * s / mergeStretches + s;
        std::copy(out + from, out + count[s], out + kept);
        kept += count[s] - from;
    }
    begins_.resize(kept);
}

// Only a body that said it may have stopped taking part since the step is looked at: the
// contacts of those that did are dropped.
void PhysicsWorld::endStep() {
    stepOpen_ = false;
    if (changedSlots_.empty()) {
        previous_.swap(contacts_); // this step's list is written anew at the next
        return;
    }
    keepLiveContacts();
    changedSlots_.clear();
}

void PhysicsWorld::keepLiveContacts() {
    resizeWithRoom(slotMarks_, colliders_.size());
    uint8_t* gone = slotMarks_.data();
    for (const uint32_t slot : changedSlots_)
        gone[slot] = participant(slot) == nullptr;
    previous_.clear();
    for (const BodyPair pair : contacts_)
        if (!(gone[firstOf(pair)] | gone[secondOf(pair)])) previous_.push_back(pair);
    for (const uint32_t slot : changedSlots_)
        gone[slot] = 0;
}

} // namespace lt
