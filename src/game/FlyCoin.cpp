/*
 * Moves a coin along its waypoints at constant speed until the last one, then switches its entity
 * off. StartFly must run first, because onUpdate does nothing while stopFly is set.
 */
#include "game/FlyCoin.h"

#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"

namespace {
constexpr float flySpeed = 20; // world units per second
constexpr float arrivalDistance = 0.1f;
} // namespace

void FlyCoin::StartFly() {
    pathIndex = 0;
    entity().setPosition(WaypointPosition(0));
    nextPos = WaypointPosition(1);
    stopFly = false;
    speed = flySpeed;
}

void FlyCoin::onUpdate() {
    if (stopFly) return;
    const lt::Vec3 here = entity().position();
    const lt::Vec3 toTarget = nextPos - here;
    const float distance = toTarget.length();
    const float step = speed * time().deltaTime;
    // Stops at the target instead of passing it; a distance of 0 also takes this branch, so the
    // division never sees 0.
    entity().setPosition(step >= distance ? nextPos : here + toTarget * (step / distance));
    if ((nextPos - entity().position()).length() <= arrivalDistance) ReachWaypoint();
}

void FlyCoin::ReachWaypoint() {
    ++pathIndex;
    // With 3 waypoints there are 2 legs: index 1 starts the second leg, index 2 ends the flight.
    if (pathIndex >= static_cast<int32_t>(path.size()) - 1) {
        stopFly = true;
        speed = 0;
        pathIndex = 0;
        entity().setActive(false);
        return;
    }
    entity().setPosition(WaypointPosition(pathIndex));
    nextPos = WaypointPosition(pathIndex + 1);
}

// A waypoint that is gone leaves the coin where it is.
lt::Vec3 FlyCoin::WaypointPosition(int32_t index) const {
    const lt::Entity* waypoint =
        index < static_cast<int32_t>(path.size()) ? path[static_cast<size_t>(index)].get() : nullptr;
    return waypoint ? waypoint->position() : entity().position();
}
