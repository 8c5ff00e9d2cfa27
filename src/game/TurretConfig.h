#pragma once

#include "game/UpgradeItemData.h"

#include <vector>

// The upgrade items of the four categories; a record's index is its item's itemID.
struct TurretConfig {
    std::vector<UpgradeItemData> ATK;
    std::vector<UpgradeItemData> HP;
    std::vector<UpgradeItemData> COIN;
    std::vector<UpgradeItemData> SATELLITE;
};
