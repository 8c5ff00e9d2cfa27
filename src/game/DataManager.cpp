/*
 * Turns the turret configuration and the saved levels into four lists of upgrade items, and puts
 * their in-run levels back to 0 when a run is left. LoadCategory rebuilds one list in record
 * order; Refresh keeps the items and changes only their in-run level. Both set a level first and
 * call UpdateValue after it.
 */
#include "game/DataManager.h"

#include "game/SavedProgress.h"
#include "game/TurretConfig.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"

namespace {
constexpr UpgradeItemModel::TYPE categories[] = {UpgradeItemModel::TYPE::ATK, UpgradeItemModel::TYPE::HP,
                                                 UpgradeItemModel::TYPE::COIN,
                                                 UpgradeItemModel::TYPE::SATELLITE};
}

void DataManager::LoadTurretLevel(const TurretConfig& config) {
    LoadCategory(UpgradeItemModel::TYPE::ATK, config.ATK);
    LoadCategory(UpgradeItemModel::TYPE::HP, config.HP);
    LoadCategory(UpgradeItemModel::TYPE::COIN, config.COIN);
    LoadCategory(UpgradeItemModel::TYPE::SATELLITE, config.SATELLITE);
}

void DataManager::LoadCategory(UpgradeItemModel::TYPE type, const std::vector<UpgradeItemData>& records) {
    lt::Preferences& prefs = *scene().services().prefs;
    std::vector<UpgradeItemModel>& items = ItemsOf(type);
    // Makes a repeated load replace the items rather than append to them.
    items.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        // A growing list may move its items, so this reference holds only until the next
        // emplace_back.
        UpgradeItemModel& item = items.emplace_back(static_cast<int32_t>(i), type, records[i], prefs);
        item.baseLevel = SavedProgress(prefs).ItemLevel(item.nameID);
        item.UpdateValue();
    }
}

void DataManager::Refresh() {
    for (UpgradeItemModel::TYPE type : categories)
        for (UpgradeItemModel& item : ItemsOf(type)) {
            item.inGameLevel = 0;
            item.UpdateValue();
        }
}

std::vector<UpgradeItemModel>& DataManager::ItemsOf(UpgradeItemModel::TYPE type) {
    switch (type) {
    case UpgradeItemModel::TYPE::ATK:
        return turretAttackUpgradeData;
    case UpgradeItemModel::TYPE::HP:
        return turretHpUpgradeData;
    case UpgradeItemModel::TYPE::COIN:
        return turretCoinUpgradeData;
    case UpgradeItemModel::TYPE::SATELLITE:
        // Leaves the switch for the return below it, so a value outside the enumeration also gets
        // a list.
        break;
    }
    return turretSatelliteUpgradeData;
}
