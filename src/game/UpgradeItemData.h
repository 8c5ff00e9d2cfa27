#pragma once

#include <cstdint>
#include <string>

// The curve and the two price curves of one upgrade item.
struct UpgradeItemData {
    std::string nameID;
    double startValue = 0;
    double levelUpBase = 0;
    double levelUpMulti = 0;
    double maxValue = 0;
    int32_t lvlupStartCoin = 0;
    int32_t lvlupBaseCoinPrice = 0;
    int32_t lvlupMultiCoinPrice = 0;
    int32_t lvlupStartGold = 0;
    int32_t lvlupBaseGoldPrice = 0;
    int32_t lvlupMultiGoldPrice = 0;
};
