#pragma once

#include "game/UpgradeItemModel.h"

#include <cstdint>
#include <vector>

class GameManager;
struct ItemLock;
struct UpgradeItemData;

// What a tab of upgrade rows reads for its category: the catalogue models, the parallel
// configuration records, the attribute sets in order and the last unlocked set. The board
// and the factory share it, so both gate their rows the same way.
struct UpgradeItemCategory {
    UpgradeItemModel::TYPE type;
    std::vector<UpgradeItemModel>& catalogue;
    const std::vector<UpgradeItemData>& records;
    const std::vector<ItemLock>& sets;
    int32_t unlockLevel;

    static UpgradeItemCategory Of(UpgradeItemModel::TYPE type, GameManager& game);
};
