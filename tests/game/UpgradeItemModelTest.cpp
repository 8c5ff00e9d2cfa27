/*
 * Checks how an upgrade item turns its two levels into a value and two prices, and which level it
 * stores. The tests share one small curve whose results can be worked out by hand. Raising a level
 * recalculates the derived numbers, and raising the permanent one also writes it to the
 * preferences under the item's nameID. The last tests push levels and prices to the int32 limit,
 * where they must stop.
 */
#include "game/UpgradeItemModel.h"

#include "game/UpgradeItemData.h"
#include "platform/services/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {
using TYPE = UpgradeItemModel::TYPE;

// Start value 10, +2 a level, +1 a triangular step; coins 100/10/5, gold 200/20/10.
UpgradeItemData Curve() {
    UpgradeItemData data;
    data.nameID = "CURVE";
    data.startValue = 10;
    data.levelUpBase = 2;
    data.levelUpMulti = 1;
    data.lvlupStartCoin = 100;
    data.lvlupBaseCoinPrice = 10;
    data.lvlupMultiCoinPrice = 5;
    data.lvlupStartGold = 200;
    data.lvlupBaseGoldPrice = 20;
    data.lvlupMultiGoldPrice = 10;
    return data;
}

class UpgradeItemModelTest : public testing::Test {
protected:
    // The model goes on using prefs after this returns, as later reads and writes through it show,
    // so the store is a fixture member that outlives it.
    UpgradeItemModel Make(TYPE type) {
        UpgradeItemModel model(3, type, data, prefs);
        model.UpdateValue();
        return model;
    }
    UpgradeItemData data = Curve();
    lt::Preferences prefs;
};

struct LevelCase {
    TYPE type;
    int inGameLevels;
    int baseLevels;
    double currentValue;
    double nextValue;
    // Follows the in-run level, while upgradeGold follows the permanent one.
    int32_t upgradeCoin;
    int32_t upgradeGold;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LevelCase.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "{" << UpgradeItemModel::TypeName(c.type) << ", " << c.inGameLevels << " in-run and "
         << c.baseLevels << " base levels}";
}

class UpgradeItemLevelsTest : public UpgradeItemModelTest, public testing::WithParamInterface<LevelCase> {};

// The value follows both levels together; each price follows its own level only.
TEST_P(UpgradeItemLevelsTest, ValueFollowsBothLevelsAndEachPriceItsOwn) {
    const LevelCase c = GetParam();
    UpgradeItemModel model = Make(c.type);
    for (int i = 0; i < c.inGameLevels; ++i)
        model.UpInGameLevel();
    for (int i = 0; i < c.baseLevels; ++i)
        model.UpBaseLevel();
    EXPECT_DOUBLE_EQ(model.currentValue, c.currentValue);
    EXPECT_DOUBLE_EQ(model.nextValue, c.nextValue);
    EXPECT_EQ(model.upgradeCoin, c.upgradeCoin);
    EXPECT_EQ(model.upgradeGold, c.upgradeGold);
}

// ATK at level n adds 2n + n(n+1)/2 to the start value, the other types 2n + n(n-1)/2. With three
// levels in total, ATK gives 10 + 6 + 6 = 22 and HP gives 10 + 6 + 3 = 19. Prices use the same two
// forms: ATK at in-run level 2 costs 100 + 20 + 15 = 135 coins, HP at base level 2 costs 200 + 40
// + 10 = 250 gold.
INSTANTIATE_TEST_SUITE_P(Categories, UpgradeItemLevelsTest,
                         testing::Values(LevelCase{TYPE::ATK, 0, 0, 10, 13, 100, 200},
                                         LevelCase{TYPE::ATK, 1, 0, 13, 17, 115, 200},
                                         LevelCase{TYPE::ATK, 0, 1, 13, 17, 100, 230},
                                         LevelCase{TYPE::ATK, 2, 1, 22, 28, 135, 230},
                                         LevelCase{TYPE::HP, 0, 0, 10, 12, 100, 200},
                                         LevelCase{TYPE::HP, 1, 0, 12, 15, 110, 200},
                                         LevelCase{TYPE::HP, 0, 1, 12, 15, 100, 220},
                                         LevelCase{TYPE::HP, 1, 2, 19, 24, 110, 250},
                                         LevelCase{TYPE::COIN, 1, 2, 19, 24, 110, 250},
                                         LevelCase{TYPE::SATELLITE, 0, 1, 12, 15, 100, 220}));

TEST_F(UpgradeItemModelTest, APermanentLevelIsSavedAtOnceAndAnInRunLevelNever) {
    UpgradeItemModel model = Make(TYPE::HP);
    model.UpInGameLevel();
    EXPECT_FALSE(prefs.hasKey("CURVE"));
    model.UpBaseLevel();
    model.UpBaseLevel();
    EXPECT_EQ(prefs.getInt("CURVE"), 2);
    EXPECT_EQ(model.GetBaseLevel(), 2);
    EXPECT_EQ(model.inGameLevel, 1);
}

TEST_F(UpgradeItemModelTest, GetBaseLevelReadsTheStoreAndZeroWhenMissing) {
    UpgradeItemModel model = Make(TYPE::ATK);
    EXPECT_EQ(model.GetBaseLevel(), 0);
    prefs.setInt("CURVE", 9);
    EXPECT_EQ(model.GetBaseLevel(), 9);
    // The baseLevel field is a separate copy in memory, and reading the store does not refresh it.
    EXPECT_EQ(model.baseLevel, 0);
}

TEST_F(UpgradeItemModelTest, PricesAtHighLevelsStopAtTheInt32Bound) {
    UpgradeItemModel model = Make(TYPE::ATK);
    // The gold price's triangular part alone would be 10 * 100,000 * 100,001 / 2 = 50,000,500,000,
    // far above INT32_MAX.
    model.baseLevel = 100'000;
    model.inGameLevel = 100'000;
    model.UpdateValue();
    EXPECT_EQ(model.upgradeGold, INT32_MAX);
    EXPECT_EQ(model.upgradeCoin, INT32_MAX);
    EXPECT_GT(model.currentValue, 0);
}

TEST_F(UpgradeItemModelTest, LevelsStopAtTheInt32BoundInsteadOfWrapping) {
    UpgradeItemModel model = Make(TYPE::HP);
    model.baseLevel = INT32_MAX;
    // One below the bound, so the in-run level still takes its last step while the base level has
    // none left.
    model.inGameLevel = INT32_MAX - 1;
    model.UpdateValue();
    const double top = model.currentValue;
    model.UpBaseLevel();
    model.UpInGameLevel();
    EXPECT_EQ(model.baseLevel, INT32_MAX);
    EXPECT_EQ(model.inGameLevel, INT32_MAX);
    // The level was set directly on the field, so this entry can only come from UpBaseLevel, which
    // saves even when the level can't rise.
    EXPECT_EQ(prefs.getInt("CURVE"), INT32_MAX);
    EXPECT_DOUBLE_EQ(model.currentValue, top); // the sum of both levels is held at the bound too
    EXPECT_GT(model.currentValue, 0);
}
} // namespace
