/*
 * Relays a body's possible loss of participation to its world.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/PhysicsWorld.h"

namespace lt {

void PhysicsBody::leaveContacts() {
    // Set even when the body is in no world.
    leftContacts_ = true;
    participationMayChange();
}

void PhysicsBody::participationMayChange() {
    if (world_) world_->participationMayChange(*this);
}

} // namespace lt
