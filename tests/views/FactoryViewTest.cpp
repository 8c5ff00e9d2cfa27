#include "views/FactoryView.h"

#include "game/ConfigManager.h"
#include "game/ItemLock.h"
#include "platform/core/Entity.h"
#include "views/UpgradeItem.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class FactoryViewTest : public ViewsFixture {
protected:
    void openFactory() {
        finishTutorial();
        start();
        steps(12);
        ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
        steps(12);
    }
    const std::vector<ItemLock>& attackSets() const { return config.turretLockConfig.ATK; }
    // The names of the visible attack rows, in their order on screen.
    std::vector<std::string> visibleAttackRows() const {
        std::vector<std::string> names;
        for (const auto& child : factory.attackObjectRoot->children())
            if (child->activeSelf())
                if (auto* row = child->getComponent<UpgradeItem>(); row && row->currentData)
                    names.push_back(row->currentData->nameID);
        return names;
    }
    std::vector<std::string> namesOfSets(int last) const {
        std::vector<std::string> names;
        for (int s = 0; s <= last; ++s)
            for (const std::string& name : attackSets()[static_cast<size_t>(s)].attSet)
                names.push_back(name);
        return names;
    }
    bool unlockPanelShown() const { return factory.unlockAtkName->entity().parent()->activeSelf(); }

    FactoryView& factory = *ui.factoryView;
};

TEST_F(FactoryViewTest, AFreshGameShowsTheFirstSetAndOffersTheSecond) {
    openFactory();
    ASSERT_GE(attackSets().size(), 2u);
    EXPECT_EQ(text(factory.factoryTxt), "Factory");
    EXPECT_EQ(visibleAttackRows(), namesOfSets(0));
    const ItemLock& next = attackSets()[1];
    EXPECT_EQ(text(factory.unlockAtkName), platform.localization().text(next.attSet[0] + "_SET_NAME"));
    EXPECT_EQ(text(factory.unlockAtkDes), platform.localization().text(next.attSet[0] + "_SET_DES"));
    EXPECT_EQ(text(factory.unlockAtkPrice), std::to_string(next.unlockPrice));
    EXPECT_EQ(text(factory.unlockAtkText), "Unlock");
    EXPECT_TRUE(unlockPanelShown());
}

TEST_F(FactoryViewTest, UnlockingWithExactlyThePriceAddsTheSetsRowsAfterTheEarlierOnes) {
    openFactory();
    game.currentGold = attackSets()[1].unlockPrice;
    ASSERT_TRUE(tap("FactoryView.UnlockAtk"));
    EXPECT_EQ(game.currentGold, 0);
    EXPECT_EQ(game.turretUnlockAtkLevel, 1);
    EXPECT_EQ(platform.prefs().getInt("TurretUnlockAtkLevel"), 1);
    EXPECT_EQ(visibleAttackRows(), namesOfSets(1));
    EXPECT_EQ(platform.audio().lastClip(), "upgrade");
}

TEST_F(FactoryViewTest, TooLittleGoldShowsTheNoticeAndChangesNothing) {
    openFactory();
    game.currentGold = attackSets()[1].unlockPrice - 1;
    factory.UnlockAtk();
    EXPECT_EQ(game.currentGold, attackSets()[1].unlockPrice - 1);
    EXPECT_EQ(game.turretUnlockAtkLevel, 0);
    EXPECT_EQ(text(ui.notiView->contentTxt), platform.localization().text("ALERT_LACK_GOLD"));
    steps(12);
    EXPECT_TRUE(shown(*ui.notiView));
}

TEST_F(FactoryViewTest, TheLastSetHidesThePanelForGood) {
    const int last = static_cast<int>(config.turretLockConfig.ATK.size()) - 1;
    platform.prefs().setInt("TurretUnlockAtkLevel", last - 1);
    openFactory();
    EXPECT_TRUE(unlockPanelShown());
    game.currentGold = attackSets()[static_cast<size_t>(last)].unlockPrice;
    factory.UnlockAtk();
    EXPECT_FALSE(unlockPanelShown());
    EXPECT_EQ(visibleAttackRows(), namesOfSets(last));
    factory.UnlockAtk();
    EXPECT_EQ(game.turretUnlockAtkLevel, last) << "nothing left to unlock";
}

TEST_F(FactoryViewTest, AStoredLastLevelStartsWithThePanelHidden) {
    platform.prefs().setInt("TurretUnlockAtkLevel", static_cast<int>(config.turretLockConfig.ATK.size()) - 1);
    openFactory();
    EXPECT_FALSE(unlockPanelShown());
}

TEST_F(FactoryViewTest, ARowBuysAPermanentLevelWithGold) {
    openFactory();
    UpgradeItemModel& attack = item(UpgradeItemModel::TYPE::ATK, 0);
    const int32_t price = attack.upgradeGold;
    game.currentGold = price;
    steps(1); // the row's button becomes usable on its next frame
    ASSERT_TRUE(tap("FactoryItem." + attack.nameID));
    EXPECT_EQ(game.currentGold, 0);
    EXPECT_EQ(attack.baseLevel, 1);
    EXPECT_EQ(platform.prefs().getInt("Gold"), 0);
}

TEST_F(FactoryViewTest, EachTabShowsItsOwnPanel) {
    openFactory();
    ASSERT_TRUE(tap("FactoryView.ClickDefenseTab"));
    EXPECT_EQ(factory.hpView->alpha, 1);
    EXPECT_EQ(factory.attackView->alpha, 0);
    EXPECT_TRUE(factory.defenseTabOn->activeSelf());
    EXPECT_FALSE(factory.atkTabOn->activeSelf());
    EXPECT_FALSE(factory.hpItemList.empty()) << "loaded on its first selection";
}

} // namespace
