/*
 * Maintains the entity tree: lookup by path, reparenting, active state, component hooks and
 * conversion between local and world space. World transforms are computed up the parent chain on
 * demand, while activeInHierarchy_ is cached, so setActive and setParent push changes down through
 * refreshActive.
 */
#include "platform/core/Entity.h"

#include "platform/core/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace lt {

Entity::~Entity() = default;

// Walks views of the path, so a lookup copies no part of it.
Entity* Entity::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: if the first match lacks the rest of the path, the search
        // goes on to the next.
        if (Entity* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Entity::setParent(Entity* newParent) {
    if (newParent == parent_) return;
    for (Entity* up = newParent; up; up = up->parent_)
        if (up == this) return; // would make a cycle
    if (parent_) parent_->assertChildrenMayChange();
    if (newParent) newParent->assertChildrenMayChange();
    // The world pose is read while the old parent still applies, then converted to local values
    // under the new one. The local scale is not adjusted.
    const Vec3 world = position();
    const float worldRotation = rotation();
    auto& siblings = parent_ ? parent_->children_ : scene().roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& e) { return e.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this entity.
    std::unique_ptr<Entity> self = std::move(*it);
    siblings.erase(it);
    parent_ = newParent;
    (newParent ? newParent->children_ : scene().roots_).push_back(std::move(self));
    setPosition(world);
    setRotation(worldRotation);
    refreshActive(newParent ? newParent->activeInHierarchy_ : true);
    notifyPlacementBelow(); // a parent that is being destroyed takes its new children along
}

void Entity::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Parent before children on entering. The entity's own hooks may still change its children;
// while the children are walked their list is fixed, and a hook that changes it asserts.
void Entity::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk, since nothing below can change either. Activating an
    // entity under an inactive parent therefore sets only activeSelf_.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    notifyBehaviours();
    notifyPlacement();
    ++childWalks_;
    const size_t count = children_.size();
    for (size_t i = 0; i < count && i < children_.size(); ++i)
        children_[i]->refreshActive(now);
    --childWalks_;
}

void Entity::assertChildrenMayChange() const {
    LT_ASSERT(childWalks_ == 0, "a hook changed the children of an entity while they were being walked");
}

void Entity::notifyBehaviours() {
    // The count is fixed up front, so components added by a hook are not visited in this pass;
    // indexing stays valid if the list reallocates.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* behaviour = components_[i]->asBehaviour()) scene().refreshBehaviour(*behaviour);
}

void Entity::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner must be set before the scene adopts the component, whose hooks may call entity().
    added.entity_ = this;
    components_.push_back(std::move(component));
    scene().adoptComponent(added);
}

void Entity::notifyPlacement() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        components_[i]->placementChanged();
}

void Entity::notifyPlacementBelow() {
    notifyPlacement();
    for (const auto& child : children_)
        child->notifyPlacementBelow();
}

Vec3 Entity::parentedScale() const {
    // Multiplies axis by axis up the chain and ignores rotation. Needs a parent, which lossyScale
    // checks first.
    return parent_->lossyScale().scaled(localScale_);
}

Vec3 Entity::right() const {
    return rotateZ({1, 0, 0}, rotation());
}

void Entity::setRight(Vec3 direction) {
    // A zero direction has no angle, so the current rotation is kept.
    if (direction.x == 0 && direction.y == 0) return;
    constexpr float radToDeg = 180.0f / 3.14159265358979323846f;
    setRotation(arcTangent2(direction.y, direction.x) * radToDeg);
}

void Entity::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    // Only the sign of axis.z counts: a negative one reverses the turn.
    const float signedDegrees = axis.z < 0 ? -degrees : degrees;
    const Vec3 offset = position() - point;
    setPosition(point + rotateZ(offset, signedDegrees));
    setRotation(rotation() + signedDegrees);
}

Vec3 Entity::toWorld(Vec3 local) const {
    // Scale, then rotate, then move: at position (10, 0), rotation 90 and scale 2, local (1, 0)
    // becomes (2, 0), then (0, 2), then (10, 2). toLocal undoes these steps in reverse.
    return position() + rotateZ(local.scaled(lossyScale()), rotation());
}

Vec3 Entity::toLocal(Vec3 world) const {
    const Vec3 unrotated = rotateZ(world - position(), -rotation());
    const Vec3 scale = lossyScale();
    // An axis scaled to zero cannot be inverted, so it yields 0 rather than a division by zero.
    return {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0,
            scale.z != 0 ? unrotated.z / scale.z : 0};
}

} // namespace lt
