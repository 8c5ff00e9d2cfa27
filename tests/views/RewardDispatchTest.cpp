/*
 * Follows an earned ad reward from the UI manager to the view it belongs to, for the revive, the
 * chest and the results.
 */
#include "views/ResultView.h"
#include "views/RetriveView.h"
#include "views/RewardView.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

// Each reward reaches the view that asked for it, through the holder's side of the dispatch.
class RewardDispatchTest : public ViewsFixture {
protected:
    void SetUp() override {
        finishTutorial();
        start();
        steps(12);
    }
};

TEST_F(RewardDispatchTest, ARevivingAdRevivesTheTurret) {
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    // The run is ended by hand, so the offer opens without any fighting.
    game.currentState = GameManager::GAME_STATE::GAME_OVER;
    ui.ShowRetriveView();
    steps(12);
    ui.OnRewardEarned(REWARD_TYPE::RETRIVE);
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::PLAYING);
    // The count is not set here, so four means that one of five starting revives was used.
    EXPECT_EQ(game.remainRetrive, 4);
}

TEST_F(RewardDispatchTest, TheChestsDoubledClaimPaysTwice) {
    ui.rewardView->InitValue(100, 3);
    ui.rewardView->ShowView();
    steps(12);
    ui.OnRewardEarned(REWARD_TYPE::X2GOLD_CHEST);
    // No frame runs after the claim, so the stored gold must count the winnings at once.
    EXPECT_EQ(game.StoredGold(), 200);
    EXPECT_EQ(game.currentGem, 6);
}

TEST_F(RewardDispatchTest, TheResultsDoubledClaimPaysTwiceAndGoesHome) {
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    game.currentState = GameManager::GAME_STATE::GAME_OVER;
    ui.ShowResultView();
    steps(12);
    // Read once the results are open, so that a bonus they add is included.
    const int32_t gold = game.goldInGame;
    ui.OnRewardEarned(REWARD_TYPE::X2GOLD_GAME_OVER);
    EXPECT_EQ(game.StoredGold(), 2 * gold);
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::HOME_MENU);
}

} // namespace
