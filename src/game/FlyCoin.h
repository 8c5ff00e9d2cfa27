#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace lt {
class Entity;
}

// One coin of the flying-coin burst: flies leg by leg along its waypoints and switches
// itself off on arrival, keeping its entity for the next burst.
class FlyCoin : public lt::BehaviourOf<FlyCoin> {
public:
    std::vector<lt::Ref<lt::Entity>> path; // content data: at least 2 waypoints
    int32_t pathIndex = 0;
    lt::Vec3 nextPos;
    float speed = 0;
    bool stopFly = true;

    // Sends the coin from its first waypoint.
    void StartFly();
    // Every frame while active: one step along the current leg.
    void onUpdate() override;

private:
    void ReachWaypoint();
    lt::Vec3 WaypointPosition(int32_t index) const;
};
