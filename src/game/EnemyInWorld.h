#pragma once

#include "game/Wave.h"

#include <cstdint>
#include <vector>

// One world: its waves in order and how a run of it starts.
struct EnemyInWorld {
    std::vector<Wave> listEnemyWave;
    int32_t worldStartDelay = 0;
    int32_t startCoin = 0;
    int32_t loopWave = 0;
    int32_t worldID = 0;

    bool operator==(const EnemyInWorld&) const = default;
};
