#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lt {
class Preferences;
}

struct UpgradeItemData;

// One upgrade item: a permanent level bought with gold and saved, an in-run level bought with
// the run's coins; the value follows both levels, each price its own level.
class UpgradeItemModel {
public:
    enum class TYPE { ATK = 0, HP = 1, COIN = 2, SATELLITE = 3 };

    int32_t itemID = 0;
    std::string nameID;
    TYPE type = TYPE::ATK;
    int32_t baseLevel = 0;
    int32_t inGameLevel = 0;
    double currentValue = 0;
    double nextValue = 0;
    int32_t upgradeGold = 0;
    int32_t upgradeCoin = 0;

    // The model reads its curve from data and saves its permanent level in prefs; both outlive it.
    UpgradeItemModel(int32_t id, TYPE category, const UpgradeItemData& data, lt::Preferences& prefs);

    void UpdateValue();
    void UpInGameLevel();
    // One permanent level more, saved at once under nameID.
    void UpBaseLevel();
    int32_t GetBaseLevel() const;

    // A category's name as scripts and button names write it: "ATK", "HP", "COIN", "SATELLITE".
    static std::string_view TypeName(TYPE type);

    const UpgradeItemData& data() const { return *data_; }

private:
    double Value(int32_t level) const;
    int32_t Price(int32_t startPrice, int32_t basePrice, int32_t level, int32_t multiPrice) const;
    int32_t TotalLevel() const;

    const UpgradeItemData* data_;
    lt::Preferences* prefs_;
};
