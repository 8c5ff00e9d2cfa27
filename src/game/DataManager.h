#pragma once

#include "game/UpgradeItemModel.h"
#include "platform/core/Behaviour.h"

#include <vector>

struct TurretConfig;
struct UpgradeItemData;

// The upgrade catalogue: one model per configured item, by category; element i of a list is
// configuration record i of its category. The battle reads every upgraded number from here.
class DataManager : public lt::BehaviourOf<DataManager> {
public:
    std::vector<UpgradeItemModel> turretAttackUpgradeData;
    std::vector<UpgradeItemModel> turretHpUpgradeData;
    std::vector<UpgradeItemModel> turretCoinUpgradeData;
    std::vector<UpgradeItemModel> turretSatelliteUpgradeData;

    // Builds the four lists from the configuration and the saved permanent levels.
    void LoadTurretLevel(const TurretConfig& config);
    void InitData(const TurretConfig& config) { LoadTurretLevel(config); }
    // Ends the run's upgrades: every in-run level back to 0.
    void Refresh();

    std::vector<UpgradeItemModel>& ItemsOf(UpgradeItemModel::TYPE type);

private:
    void LoadCategory(UpgradeItemModel::TYPE type, const std::vector<UpgradeItemData>& records);
};
