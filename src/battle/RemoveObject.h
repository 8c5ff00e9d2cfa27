#pragma once

#include "platform/core/Behaviour.h"

// Gives its entity back to the object pool on request. An effect that should go back on
// its own when it has played sets removeAfter, standing in for the end of its animation.
class RemoveObject : public lt::BehaviourOf<RemoveObject> {
public:
    float removeAfter = 0; // content data: seconds of game time after each enable; 0 waits for a call

    void Remove();

    // Each time the entity is taken from the pool: starts the timed removal if one is set.
    void onEnable() override;

private:
    lt::Routine RemoveIE();
};
