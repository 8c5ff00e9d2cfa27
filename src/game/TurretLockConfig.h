#pragma once

#include "game/ItemLock.h"

#include <vector>

// The attribute sets of the four factory categories; set 0 of each is owned from the start.
struct TurretLockConfig {
    std::vector<ItemLock> ATK;
    std::vector<ItemLock> DEFENSE;
    std::vector<ItemLock> RESOURCE;
    std::vector<ItemLock> ALLIES;
};
