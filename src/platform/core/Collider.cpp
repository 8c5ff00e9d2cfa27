/*
 * Keeps colliders in the scene's physics world and turns entity transforms into world-space
 * shapes. A collider joins the world in attached and leaves it in detached; in between, sample
 * reports its shape, layer, trigger flag and owner. Each kind supplies writeWorldShape, which
 * worldShape and sample both reach by a static cast.
 */
#include "platform/core/Collider.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace lt {

Collider::Collider(const Collider& other)
    : Component(other), PhysicsBody(other), isTrigger(other.isTrigger), offset(other.offset),
      enabled_(other.enabled_) {}

void Collider::setEnabled(bool enabled) {
    // Only the change from enabled to disabled leaves contacts; a repeated call does not.
    if (enabled_ && !enabled) leaveContacts();
    enabled_ = enabled;
}

void Collider::attached() {
    entity().scene().physics().add(*this);
}

void Collider::detached() {
    if (inWorld()) entity().scene().physics().remove(*this);
}

// Its entity or one above it may have turned inactive or been destroyed.
void Collider::placementChanged() {
    participationMayChange();
}

Vec3 Collider::worldCentre() const {
    return offset == Vec3{} ? entity().position() : entity().toWorld(offset);
}

template <class Kind> ColliderShape ColliderOf<Kind>::worldShape() const {
    ColliderShape shape;
    static_cast<const Kind&>(*this).writeWorldShape(shape);
    return shape;
}

template <class Kind> bool ColliderOf<Kind>::sample(PhysicsBody::Sample& out) const {
    // On false, out is left untouched.
    if (!this->participates()) return false;
    static_cast<const Kind&>(*this).writeWorldShape(out.shape);
    out.layer = this->entity().layer;
    out.isTrigger = this->isTrigger;
    out.owner = &this->entity();
    return true;
}

// The template bodies live in this file, so each kind needs its instantiation here.
template class ColliderOf<BoxCollider>;
template class ColliderOf<CircleCollider>;

void BoxCollider::writeWorldShape(ColliderShape& out) const {
    Vec3 centre = worldCentre();
    Vec3 scale = entity().lossyScale();
    // Half extents stay positive under mirroring: size 2 at scale -3 gives 3.
    out = ColliderShape::box(centre.x, centre.y, std::fabs(size.x * scale.x) * 0.5f,
                             std::fabs(size.y * scale.y) * 0.5f);
}

void CircleCollider::writeWorldShape(ColliderShape& out) const {
    Vec3 centre = worldCentre();
    Vec3 scale = entity().lossyScale();
    // A negative radius counts as 0; radius 0.5 at scale (2, -3) gives 1.5.
    float reach = std::max(radius, 0.0f) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out = ColliderShape::circle(centre.x, centre.y, reach);
}

} // namespace lt
