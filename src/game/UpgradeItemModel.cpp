/*
 * Keeps the figures of one upgrade item in step with its two levels. Each level-up raises its own
 * counter by one and then recomputes both values and both prices through UpdateValue, so readers
 * take the public fields as they stand. The constructor leaves those figures at zero, and the
 * levels can be set from outside, so UpdateValue has to run after either.
 */
#include "game/UpgradeItemModel.h"

#include "game/Common.h"
#include "game/SafeInt.h"
#include "game/SavedProgress.h"
#include "game/UpgradeItemData.h"
#include "platform/services/Preferences.h"

UpgradeItemModel::UpgradeItemModel(int32_t id, TYPE category, const UpgradeItemData& data,
                                   lt::Preferences& prefs)
    : itemID(id), nameID(data.nameID), type(category), data_(&data), prefs_(&prefs) {}

void UpgradeItemModel::UpdateValue() {
    const int32_t level = TotalLevel();
    // With baseLevel 3 and inGameLevel 2 the current value is taken at level 5 and the next one at
    // level 6.
    currentValue = Value(level);
    nextValue = Value(SafeInt::Add(level, 1));
    upgradeCoin =
        Price(data_->lvlupStartCoin, data_->lvlupBaseCoinPrice, inGameLevel, data_->lvlupMultiCoinPrice);
    upgradeGold =
        Price(data_->lvlupStartGold, data_->lvlupBaseGoldPrice, baseLevel, data_->lvlupMultiGoldPrice);
}

void UpgradeItemModel::UpInGameLevel() {
    inGameLevel = SafeInt::Add(inGameLevel, 1);
    UpdateValue();
}

void UpgradeItemModel::UpBaseLevel() {
    baseLevel = SafeInt::Add(baseLevel, 1);
    SavedProgress(*prefs_).StoreItemLevel(nameID, baseLevel);
    UpdateValue();
}

// Reads the stored level under nameID and leaves the baseLevel field as it is.
int32_t UpgradeItemModel::GetBaseLevel() const {
    return SavedProgress(*prefs_).ItemLevel(nameID);
}

// Attack items climb one triangular step more per level than the others.
double UpgradeItemModel::Value(int32_t level) const {
    if (type == TYPE::ATK)
        return Common::CalTurretAttackValue(data_->startValue, data_->levelUpBase, level,
                                            data_->levelUpMulti);
    return Common::CalTurretHpValue(data_->startValue, data_->levelUpBase, level, data_->levelUpMulti);
}

int32_t UpgradeItemModel::Price(int32_t startPrice, int32_t basePrice, int32_t level,
                                int32_t multiPrice) const {
    if (type == TYPE::ATK) return Common::CalTurretAttackPrice(startPrice, basePrice, level, multiPrice);
    return Common::CalTurretHpPrice(startPrice, basePrice, level, multiPrice);
}

int32_t UpgradeItemModel::TotalLevel() const {
    return SafeInt::Add(baseLevel, inGameLevel);
}

std::string_view UpgradeItemModel::TypeName(TYPE type) {
    switch (type) {
    case TYPE::ATK:
        return "ATK";
    case TYPE::HP:
        return "HP";
    case TYPE::COIN:
        return "COIN";
    case TYPE::SATELLITE:
        return "SATELLITE";
    }
    // Reached only by a value outside the enumerators, as each of the four returns above.
    return "";
}
