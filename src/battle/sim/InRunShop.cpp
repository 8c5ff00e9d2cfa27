/*
 * Lists the upgrades a simulated player can buy and carries out a purchase. For each category,
 * AddVisible matches the names in the lock configuration's sets against the data manager's items
 * and hands out pointers to those items, not copies. Buy changes the item it is given in place,
 * takes the price from the game's currentCoin and then refreshes the part of the battle that the
 * item's category feeds.
 */
#include "battle/sim/InRunShop.h"

#include "battle/Battle.h"
#include "battle/FireballManager.h"
#include "battle/TurretController.h"
#include "game/Common.h"
#include "game/ConfigManager.h"
#include "game/DataManager.h"
#include "game/GameManager.h"

#include <algorithm>

namespace {

// SATELLITE leaves the switch and gets the ALLIES sets. The pairing must stay in step with
// UnlockLevelOf, whose level is used as an index into the list chosen here.
const std::vector<ItemLock>& SetsOf(const TurretLockConfig& locks, UpgradeItemModel::TYPE type) {
    switch (type) {
    case UpgradeItemModel::TYPE::ATK:
        return locks.ATK;
    case UpgradeItemModel::TYPE::HP:
        return locks.DEFENSE;
    case UpgradeItemModel::TYPE::COIN:
        return locks.RESOURCE;
    case UpgradeItemModel::TYPE::SATELLITE:
        break;
    }
    return locks.ALLIES;
}

int32_t UnlockLevelOf(const GameManager& game, UpgradeItemModel::TYPE type) {
    switch (type) {
    case UpgradeItemModel::TYPE::ATK:
        return game.turretUnlockAtkLevel;
    case UpgradeItemModel::TYPE::HP:
        return game.turretUnlockHpLevel;
    case UpgradeItemModel::TYPE::COIN:
        return game.turretUnlockResourceLevel;
    case UpgradeItemModel::TYPE::SATELLITE:
        break;
    }
    return game.turretUnlockAlliesLevel;
}

} // namespace

InRunShop::InRunShop(GameManager& game, Battle& battle) : game_(game), battle_(battle) {}

std::vector<UpgradeItemModel*> InRunShop::Items() const {
    std::vector<UpgradeItemModel*> items;
    for (auto type : {UpgradeItemModel::TYPE::ATK, UpgradeItemModel::TYPE::HP, UpgradeItemModel::TYPE::COIN,
                      UpgradeItemModel::TYPE::SATELLITE})
        AddVisible(type, items);
    return items;
}

// The board shows, set by set up to the unlock level, the items the sets name.
void InRunShop::AddVisible(UpgradeItemModel::TYPE type, std::vector<UpgradeItemModel*>& out) const {
    const auto& sets = SetsOf(game_.configManager->turretLockConfig, type);
    auto& items = game_.dataManager->ItemsOf(type);
    // The unlock level is the index of the last open set, so level 0 already shows one set. With 3
    // sets a level of 5 is capped at 2; with none the cap is -1 and the loop is skipped.
    const int32_t unlocked =
        std::min<int32_t>(UnlockLevelOf(game_, type), static_cast<int32_t>(sets.size()) - 1);
    for (int32_t s = 0; s <= unlocked; ++s)
        for (const std::string& name : sets[static_cast<size_t>(s)].attSet)
            for (auto& item : items)
                if (item.nameID == name) out.push_back(&item);
}

bool InRunShop::CanBuy(const UpgradeItemModel& item) const {
    return game_.currentCoin >= item.upgradeCoin;
}

bool InRunShop::Buy(UpgradeItemModel& item) {
    if (!CanBuy(item)) return false;
    // Taken before the level rises, so the price paid is the one CanBuy compared.
    game_.currentCoin -= item.upgradeCoin;
    item.UpInGameLevel();
    switch (item.type) {
    case UpgradeItemModel::TYPE::ATK:
        battle_.turret->UpdateAttack();
        break;
    case UpgradeItemModel::TYPE::HP:
        battle_.turret->UpdateHP();
        battle_.turret->UpdateShieldHP();
        break;
    case UpgradeItemModel::TYPE::COIN:
        break;
    case UpgradeItemModel::TYPE::SATELLITE:
        // The count is looked up after the level has risen, so it must stay below UpInGameLevel.
        battle_.fireballs->ShowFireBall(
            Common::RoundHalfEven(Battle::SATELLITE(SatelliteItem::SATELLITE_COUNT)));
        break;
    }
    return true;
}
