#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

class FlyCoin;

// The burst of coins that flies to the top-left corner when gold is earned.
class GetCoinVfx : public lt::BehaviourOf<GetCoinVfx> {
public:
    std::vector<lt::Ref<FlyCoin>> coinObjectList; // content data, in starting order

    // Starts the coins one after another, 0.075 s of game time apart.
    void SpawnCoinVfx();

private:
    lt::Routine SpawnCoinIE();
};
