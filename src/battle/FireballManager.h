#pragma once

#include "game/FireballControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

class Fireball;

// Shows as many of the authored fireballs as the satellite count allows, in list order.
class FireballManager : public lt::BehaviourOf<FireballManager>, public FireballControl {
public:
    std::vector<lt::Ref<Fireball>> fireBallList; // content data

    void ShowFireBall(int32_t mNum) override;
};
