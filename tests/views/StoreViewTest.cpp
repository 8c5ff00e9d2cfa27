#include "views/StoreView.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace
