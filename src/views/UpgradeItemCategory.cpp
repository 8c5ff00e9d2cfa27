/*
 * Gathers what an upgrade tab needs for one item type from the data, configuration and game
 * managers. The lists are references into those managers, so a category must not outlive them; the
 * unlock level is a copy, so one made before an unlock keeps the old level.
 */
#include "views/UpgradeItemCategory.h"

#include "game/ConfigManager.h"
#include "game/DataManager.h"
#include "game/GameManager.h"

UpgradeItemCategory UpgradeItemCategory::Of(UpgradeItemModel::TYPE type, GameManager& game) {
    std::vector<UpgradeItemModel>& catalogue = game.dataManager->ItemsOf(type);
    const TurretConfig& records = game.configManager->turretConfig;
    const TurretLockConfig& sets = game.configManager->turretLockConfig;
    switch (type) {
    case UpgradeItemModel::TYPE::ATK:
        return {type, catalogue, records.ATK, sets.ATK, game.turretUnlockAtkLevel};
    case UpgradeItemModel::TYPE::HP:
        return {type, catalogue, records.HP, sets.DEFENSE, game.turretUnlockHpLevel};
    case UpgradeItemModel::TYPE::COIN:
        return {type, catalogue, records.COIN, sets.RESOURCE, game.turretUnlockResourceLevel};
    // Leaves the switch for the final return, so every path returns a category.
    case UpgradeItemModel::TYPE::SATELLITE:
        break;
    }
    return {type, catalogue, records.SATELLITE, sets.ALLIES, game.turretUnlockAlliesLevel};
}
