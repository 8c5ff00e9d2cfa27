#include "views/StoreView.h"

#include "views/ChestReward.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

// A chest reward view that keeps what it was handed.
class ChestProbe : public lt::Cloneable<ChestProbe, BaseView>, public ChestReward {
public:
    int coins = -1, gems = -1, shows = 0;
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}
    using BaseView::ShowView;
    void ShowView() override { ++shows; }
    void InitValue(int32_t c, int32_t g) override {
        coins = c;
        gems = g;
    }
    std::string_view ViewName() const override { return "RewardView"; }
};

class StoreViewTest : public ViewsFixture {
protected:
    void startWithCooldown(float seconds) {
        finishTutorial();
        platform.prefs().setFloat("RewardTimer", seconds);
        start();
    }
    bool offered() const { return store.moreGemBtn->activeSelf(); }
    bool cooldownShown() const { return store.retriveTimerTxt->entity().activeSelf(); }
    StoreView& store = *ui.storeView;
};

TEST_F(StoreViewTest, AFreshInstallOffersTheFreeGems) {
    startWithCooldown(0);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(cooldownShown());
    EXPECT_EQ(text(store.freeGemsTxt), "Free Gems");
    EXPECT_EQ(text(store.luckyChestTxt), "Lucky Chest");
}

TEST_F(StoreViewTest, ASavedCooldownResumesWhereItWas) {
    startWithCooldown(100);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(cooldownShown());
    EXPECT_NEAR(store.timer, 100 - 1.0f / 60, 1e-3f);
    EXPECT_EQ(text(store.retriveTimerTxt), "Resets In: 1m 39s");
    scene.sendPause(true);
    EXPECT_NEAR(platform.prefs().getFloat("RewardTimer"), 100, 0.05f);
}

TEST_F(StoreViewTest, ACooldownThatRunsOutOffersTheGemsAgain) {
    startWithCooldown(1);
    steps(58);
    EXPECT_FALSE(offered());
    steps(2);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(cooldownShown());
    EXPECT_EQ(store.timer, 0);
}

TEST_F(StoreViewTest, AStoredCooldownLongerThanOneIsCut) {
    startWithCooldown(1e9f);
    EXPECT_LE(store.timer, 1800);
}

TEST_F(StoreViewTest, TheGrantGivesTenGemsAndAFullCooldown) {
    startWithCooldown(0);
    ui.OnRewardEarned(REWARD_TYPE::GEMS_REWARD);
    EXPECT_EQ(game.currentGem, 10);
    EXPECT_EQ(platform.prefs().getInt("Gem"), 10);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(cooldownShown());
    EXPECT_EQ(store.timer, 1800);
    EXPECT_EQ(platform.audio().lastClip(), "gold_reward");
}

class StoreViewChest : public StoreViewTest {
protected:
    void SetUp() override {
        ui.rewardView = chest;
        startWithCooldown(0);
        steps(12);
        ASSERT_TRUE(tap("BottomHomeTab.ChooseStore"));
        steps(12);
    }
    ChestProbe& chest = scene.createEntity("RewardView").addComponent<ChestProbe>();
};

TEST_F(StoreViewChest, ExactlyTwentyGemsBuyAChestShownByTheRewardView) {
    game.currentGem = 20;
    ASSERT_TRUE(tap("StoreView.OpenChest"));
    EXPECT_EQ(game.currentGem, 0);
    EXPECT_EQ(platform.prefs().getInt("Gem"), 0);
    EXPECT_EQ(chest.shows, 1);
    EXPECT_GE(chest.coins, 50);
    EXPECT_LE(chest.coins, 999);
    EXPECT_GE(chest.gems, 1);
    EXPECT_LE(chest.gems, 8);
    steps(12);
    EXPECT_TRUE(hidden(store));
}

TEST_F(StoreViewChest, TooFewGemsShowTheNoticeAndChangeNothing) {
    game.currentGem = 19;
    ASSERT_TRUE(tap("StoreView.OpenChest"));
    EXPECT_EQ(game.currentGem, 19);
    EXPECT_EQ(chest.shows, 0);
    EXPECT_EQ(text(ui.notiView->contentTxt), "Not enough gems!");
    steps(12);
    EXPECT_TRUE(shown(*ui.notiView));
    EXPECT_TRUE(shown(store));
}

TEST_F(StoreViewChest, TheChestsAmountsStayInTheirRanges) {
    int lowestGold = 1000, highestGold = 0, lowestGems = 9, highestGems = 0;
    for (int i = 0; i < 400; ++i) {
        game.currentGem = 20;
        store.OpenChest();
        lowestGold = std::min(lowestGold, chest.coins);
        highestGold = std::max(highestGold, chest.coins);
        lowestGems = std::min(lowestGems, chest.gems);
        highestGems = std::max(highestGems, chest.gems);
    }
    EXPECT_GE(lowestGold, 50);
    EXPECT_LE(highestGold, 999);
    EXPECT_EQ(lowestGems, 1);
    EXPECT_EQ(highestGems, 8);
}

TEST_F(StoreViewTest, WithoutAChestRewardViewNoGemsAreTaken) {
    startWithCooldown(0);
    game.currentGem = 30;
    store.OpenChest();
    EXPECT_EQ(game.currentGem, 30);
}

} // namespace
