/*
 * Checks how upgrade items are built from the configuration and the saved levels, and how
 * permanent and in-run levels act on them. A test may first write levels to the preferences, then
 * calls start, and afterwards reads or raises the items through the data manager. Permanent levels
 * survive a refresh and a rebuild, while in-run levels end with either. Both raise an item's
 * value, but the gold price follows the permanent level and the coin price the in-run level.
 */
#include "game/DataManager.h"

#include "game/Common.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
using TYPE = UpgradeItemModel::TYPE;

class DataManagerTest : public GameFixture {
protected:
    // Gives the configuration list that belongs to a category, in the same order as the manager's
    // items, so one index serves both. SATELLITE leaves the switch and uses the final return,
    // which also gives the function a result on each path.
    const std::vector<UpgradeItemData>& Records(TYPE type) const {
        switch (type) {
        case TYPE::ATK:
            return config.turretConfig.ATK;
        case TYPE::HP:
            return config.turretConfig.HP;
        case TYPE::COIN:
            return config.turretConfig.COIN;
        case TYPE::SATELLITE:
            break;
        }
        return config.turretConfig.SATELLITE;
    }
    static constexpr TYPE categories[] = {TYPE::ATK, TYPE::HP, TYPE::COIN, TYPE::SATELLITE};
};

TEST_F(DataManagerTest, AFreshInstallHasEveryItemAtItsStartValue) {
    start();
    for (TYPE type : categories) {
        const auto& records = Records(type);
        const auto& items = data.ItemsOf(type);
        // Must end the test on a mismatch, because the loop indexes records by the item count.
        ASSERT_EQ(items.size(), records.size());
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(records[i].nameID);
            EXPECT_EQ(items[i].itemID, static_cast<int32_t>(i));
            EXPECT_EQ(items[i].nameID, records[i].nameID);
            EXPECT_EQ(items[i].type, type);
            EXPECT_EQ(items[i].baseLevel, 0);
            EXPECT_EQ(items[i].inGameLevel, 0);
            EXPECT_DOUBLE_EQ(items[i].currentValue, records[i].startValue);
            EXPECT_EQ(items[i].upgradeCoin, records[i].lvlupStartCoin);
            EXPECT_EQ(items[i].upgradeGold, records[i].lvlupStartGold);
        }
    }
}

TEST_F(DataManagerTest, ASavedLevelSevenIsRestoredAtStart) {
    const UpgradeItemData& attack = config.turretConfig.ATK[0];
    const UpgradeItemData& health = config.turretConfig.HP[0];
    // Saved levels are stored under the item's nameID and have to be written before start, which
    // reads them.
    platform.prefs().setInt(attack.nameID, 7);
    platform.prefs().setInt(health.nameID, 7);
    start();
    const UpgradeItemModel& attackItem = item(TYPE::ATK, 0);
    const UpgradeItemModel& healthItem = item(TYPE::HP, 0);
    EXPECT_EQ(attackItem.baseLevel, 7);
    // At level 7 the attack curve uses the sum 1..7 = 28 and the hp curve the sum 1..6 = 21, so
    // restoring an item with the wrong formula would show.
    EXPECT_DOUBLE_EQ(
        attackItem.currentValue,
        Common::CalTurretAttackValue(attack.startValue, attack.levelUpBase, 7, attack.levelUpMulti));
    EXPECT_EQ(attackItem.upgradeGold,
              Common::CalTurretAttackPrice(attack.lvlupStartGold, attack.lvlupBaseGoldPrice, 7,
                                           attack.lvlupMultiGoldPrice));
    // The coin price stays at its start because no in-run level has been bought, whatever the
    // saved level is.
    EXPECT_EQ(attackItem.upgradeCoin, attack.lvlupStartCoin);
    EXPECT_EQ(healthItem.baseLevel, 7);
    EXPECT_DOUBLE_EQ(healthItem.currentValue,
                     Common::CalTurretHpValue(health.startValue, health.levelUpBase, 7, health.levelUpMulti));
    EXPECT_EQ(item(TYPE::ATK, 1).baseLevel, 0);
}

TEST_F(DataManagerTest, AnInRunLevelRaisesTheValueAsAPermanentOneWouldButNotTheGoldPrice) {
    start();
    UpgradeItemModel& inRun = item(TYPE::ATK, 0);
    // The copy is taken before either level is raised, so both items start equal and differ only
    // in the kind of level they gain.
    UpgradeItemModel permanent = inRun;
    inRun.UpInGameLevel();
    permanent.UpBaseLevel();
    EXPECT_DOUBLE_EQ(inRun.currentValue, permanent.currentValue);
    EXPECT_EQ(inRun.upgradeGold, config.turretConfig.ATK[0].lvlupStartGold);
    EXPECT_EQ(permanent.upgradeCoin, config.turretConfig.ATK[0].lvlupStartCoin);
    EXPECT_NE(inRun.upgradeCoin, permanent.upgradeCoin);
}

TEST_F(DataManagerTest, RefreshEndsEveryInRunLevelAndKeepsThePermanentOnes) {
    start();
    for (TYPE type : categories)
        for (UpgradeItemModel& model : data.ItemsOf(type)) {
            // One permanent and two in-run levels are used so that a refresh which cleared or kept
            // the wrong counter would give a different number.
            model.UpBaseLevel();
            model.UpInGameLevel();
            model.UpInGameLevel();
        }
    data.Refresh();
    for (TYPE type : categories) {
        const auto& records = Records(type);
        for (size_t i = 0; i < records.size(); ++i) {
            const UpgradeItemModel& model = data.ItemsOf(type)[i];
            SCOPED_TRACE(model.nameID);
            // A reference item with one permanent level and no in-run level. UpdateValue is needed
            // after setting baseLevel by hand, since the assignment alone does not recompute value
            // and prices.
            UpgradeItemModel baseOnly(model.itemID, type, records[i], platform.prefs());
            baseOnly.baseLevel = 1;
            baseOnly.UpdateValue();
            EXPECT_EQ(model.inGameLevel, 0);
            EXPECT_EQ(model.baseLevel, 1);
            EXPECT_DOUBLE_EQ(model.currentValue, baseOnly.currentValue);
            EXPECT_EQ(model.upgradeCoin, records[i].lvlupStartCoin);
            EXPECT_EQ(model.upgradeGold, baseOnly.upgradeGold);
        }
    }
}

TEST_F(DataManagerTest, InitDataRebuildsTheListsFromTheStore) {
    start();
    item(TYPE::COIN, 0).UpBaseLevel();
    item(TYPE::COIN, 0).UpInGameLevel();
    data.InitData(config.turretConfig);
    // The item is fetched again because the lists have been rebuilt. The permanent level returns
    // from the store, so UpBaseLevel must have saved it; the in-run level was not kept.
    EXPECT_EQ(item(TYPE::COIN, 0).baseLevel, 1);
    EXPECT_EQ(item(TYPE::COIN, 0).inGameLevel, 0);
    // The rebuild replaces the old entries; appending to them would double the count.
    EXPECT_EQ(data.ItemsOf(TYPE::COIN).size(), config.turretConfig.COIN.size());
}
} // namespace
