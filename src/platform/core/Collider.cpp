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
    if (enabled_ && !enabled) leaveContacts();
    enabled_ = enabled;
}

template <class Kind> bool Collider::sampleAs(Sample& out) const {
    if (!participates()) return false;
    static_cast<const Kind&>(*this).writeWorldShape(out.shape);
    out.layer = entity().layer;
    out.isTrigger = isTrigger;
    out.owner = &entity();
    return true;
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

ColliderShape BoxCollider::worldShape() const {
    ColliderShape shape;
    writeWorldShape(shape);
    return shape;
}

void BoxCollider::writeWorldShape(ColliderShape& out) const {
    Vec3 centre = worldCentre();
    Vec3 scale = entity().lossyScale();
    out = ColliderShape::box(centre.x, centre.y, std::fabs(size.x * scale.x) * 0.5f,
                             std::fabs(size.y * scale.y) * 0.5f);
}

ColliderShape CircleCollider::worldShape() const {
    ColliderShape shape;
    writeWorldShape(shape);
    return shape;
}

void CircleCollider::writeWorldShape(ColliderShape& out) const {
    Vec3 centre = worldCentre();
    Vec3 scale = entity().lossyScale();
    float reach = std::max(radius, 0.0f) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out = ColliderShape::circle(centre.x, centre.y, reach);
}

bool BoxCollider::sample(Sample& out) const {
    return sampleAs<BoxCollider>(out);
}

bool CircleCollider::sample(Sample& out) const {
    return sampleAs<CircleCollider>(out);
}

} // namespace lt
