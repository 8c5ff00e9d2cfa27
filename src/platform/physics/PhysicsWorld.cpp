#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include <algorithm>
namespace lt {
PhysicsWorld::PhysicsWorld() {
    for (auto& m : layerMatrix_)
        m = ~0u;
}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::add(Collider& c) {
    colliders_.push_back(&c);
}
void PhysicsWorld::remove(Collider& c) {
    std::erase(colliders_, &c);
}
void PhysicsWorld::step() {}
void PhysicsWorld::overlapCircle(Vec3, float, uint32_t, std::vector<Collider*>& out) {
    out.clear();
}
void PhysicsWorld::setLayerCollision(int, int, bool) {}
bool PhysicsWorld::layersCollide(int, int) const {
    return true;
}
bool Collider::participates() const {
    return true;
}
void Collider::attached() {
    entity().scene().physics().add(*this);
}
void Collider::detached() {
    entity().scene().physics().remove(*this);
}
} // namespace lt
