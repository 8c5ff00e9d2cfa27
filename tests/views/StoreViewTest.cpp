/*
 * Checks the store: free gems for a watched ad, the cooldown that follows, and the lucky chest
 * bought with gems. The cooldown lives in the view's timer, is loaded from a preference at the
 * start, counts down in game time and is written back when all data is saved. Tests that need a
 * saved cooldown therefore store it before start(). Buying a chest passes the drawn amounts on to
 * the reward popup, where they are read.
 */
#include "views/StoreView.h"

#include "game/AdControl.h"
#include "views/RewardView.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int fade = 12; // frames of a 0.2 s fade at speed 1

// Notes what was asked for and grants nothing, so a test can look at the state between the request
// and the reward.
class RecordingAds : public AdControl {
public:
    std::vector<REWARD_TYPE> asked;
    void ShowRewardedAd(REWARD_TYPE type) override { asked.push_back(type); }
    void ShowInterstital() override {}
};

class StoreViewTest : public ViewsFixture {
protected:
    void openStore() {
        finishTutorial();
        start();
        steps(fade);
        ASSERT_TRUE(tap("BottomHomeTab.ChooseStore"));
        steps(fade);
    }
    // Both widgets are checked, so this is not simply the opposite of coolingDown(): if both or
    // neither were active, the two would return false.
    bool offered() const {
        return store.moreGemBtn->activeSelf() && !store.retriveTimerTxt->entity().activeSelf();
    }
    bool coolingDown() const {
        return !store.moreGemBtn->activeSelf() && store.retriveTimerTxt->entity().activeSelf();
    }

    StoreView& store = *ui.storeView;
};

TEST_F(StoreViewTest, AFreshInstallOffersFreeGemsAndTheChestAtItsPrice) {
    openStore();
    EXPECT_TRUE(offered());
    EXPECT_EQ(store.timer, 0);
    EXPECT_EQ(text(store.freeGemsTxt), "Free Gems");
    EXPECT_EQ(text(store.luckyChestTxt), "Lucky Chest");
    EXPECT_EQ(text(store.freeGemsAmountTxt), "10");
    EXPECT_EQ(text(store.chestPriceTxt), "20");
}

TEST_F(StoreViewTest, TheFreeGemsButtonAsksForARewardedAdOfGemsReward) {
    RecordingAds ads;
    // Put in place before the game starts, so the tap below reaches the recorder.
    ui.ads = &ads;
    openStore();
    ASSERT_TRUE(tap("StoreView.GetFreeGems"));
    EXPECT_EQ(ads.asked, std::vector<REWARD_TYPE>{REWARD_TYPE::GEMS_REWARD});
    EXPECT_TRUE(offered()) << "nothing changes until the ad has been watched";
    EXPECT_EQ(game.currentGem, 0);
}

TEST_F(StoreViewTest, AWatchedAdPaysTenGemsAndStartsAFullCooldown) {
    openStore();
    game.currentGem = 3;
    ui.OnRewardEarned(REWARD_TYPE::GEMS_REWARD);
    EXPECT_EQ(game.currentGem, 13);
    EXPECT_EQ(platform.prefs().getInt("Gem"), 13);
    EXPECT_EQ(platform.audio().lastClip(), AudioManager::instance->goldRWSfx.clip());
    EXPECT_TRUE(coolingDown());
    // The full 30 minutes, since no frame has run yet.
    EXPECT_EQ(store.timer, 1800);
    steps(1);
    // One frame takes 1/60 s off 1800, and the text drops the fraction: 1799.98 s reads as 29
    // minutes and 59 seconds.
    EXPECT_EQ(text(store.retriveTimerTxt), "Resets In: 29m 59s");
    EXPECT_FALSE(tap("StoreView.GetFreeGems")) << "the button is gone while the cooldown runs";
}

TEST_F(StoreViewTest, TheCooldownRunsInGameTimeWhileHiddenAndThenOffersTheGemsAgain) {
    // The store is not opened in this test, so the countdown has to run while the view is hidden.
    platform.prefs().setFloat("RewardTimer", 2);
    finishTutorial();
    start();
    EXPECT_TRUE(coolingDown());
    // Each frame now takes 2/60 s off the timer, so two seconds pass in about 60 frames and not
    // 120.
    scene.time().timeScale = 2;
    steps(59);
    EXPECT_TRUE(coolingDown()) << "0.033 s left";
    steps(1);
    EXPECT_TRUE(offered());
    // The timer stops at exactly zero and does not keep the negative rest of the last frame.
    EXPECT_EQ(store.timer, 0);
}

struct StoredTimerCase {
    float stored;
    bool cooling;
    // The value expected after loading, before the first frame is taken off.
    float timer;
};

void PrintTo(const StoredTimerCase& c, std::ostream* out) {
    *out << "{" << c.stored << " s stored, ";
    if (c.cooling)
        *out << "cooling down " << c.timer << " s}";
    else
        *out << "offered}";
}

class StoreTimerLoadTest : public StoreViewTest, public testing::WithParamInterface<StoredTimerCase> {};

TEST_P(StoreTimerLoadTest, ASavedCooldownResumesWhereItWas) {
    platform.prefs().setFloat("RewardTimer", GetParam().stored);
    finishTutorial();
    start();
    EXPECT_EQ(coolingDown(), GetParam().cooling);
    EXPECT_EQ(offered(), !GetParam().cooling);
    const float firstFrame = GetParam().cooling ? 1.0f / 60 : 0; // counted down on the first frame too
    // The tolerance is well below one frame of about 0.0167 s, so a missed or doubled countdown
    // would fail. A stored 100 gives about 99.983, and 5000 is cut to 1800 and gives about
    // 1799.983.
    EXPECT_NEAR(store.timer, GetParam().timer - firstFrame, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, StoreTimerLoadTest,
                         testing::Values(StoredTimerCase{0, false, 0}, StoredTimerCase{100, true, 100},
                                         StoredTimerCase{-5, false, 0}, // damaged: no cooldown
                                         StoredTimerCase{5000, true,
                                                         1800})); // damaged: never longer than a full one

TEST_F(StoreViewTest, SavingAllDataStoresTheCooldownLeft) {
    platform.prefs().setFloat("RewardTimer", 100);
    finishTutorial();
    start();
    // The start already counted one frame, so 59 more make a full second and 99 s are left.
    steps(59);
    game.SaveAllData();
    EXPECT_NEAR(platform.prefs().getFloat("RewardTimer"), 99, 1e-3);
}

struct ChestCase {
    int gems;
    bool opens;
    int gemsLeft;
};

void PrintTo(const ChestCase& c, std::ostream* out) {
    *out << "{gems " << c.gems << ", " << (c.opens ? "opens" : "stays shut") << ", " << c.gemsLeft
         << " left}";
}

class StoreChestTest : public StoreViewTest, public testing::WithParamInterface<ChestCase> {};

TEST_P(StoreChestTest, TwentyGemsBuyALuckyChest) {
    RewardView& chest = *ui.rewardView;
    openStore();
    game.currentGem = GetParam().gems;
    // The tap must succeed even with too few gems: the button stays usable and the refusal comes
    // as a notice.
    ASSERT_TRUE(tap("StoreView.OpenChest"));
    EXPECT_EQ(game.currentGem, GetParam().gemsLeft);
    steps(fade);
    EXPECT_EQ(shown(chest), GetParam().opens);
    EXPECT_EQ(hidden(store), GetParam().opens);
    EXPECT_EQ(shown(*ui.notiView), !GetParam().opens);
    if (GetParam().opens) {
        EXPECT_EQ(platform.prefs().getInt("Gem"), GetParam().gemsLeft);
        EXPECT_GE(chest.bonusCoinTotal, 50);
        EXPECT_GE(chest.bonusGemTotal, 1);
        EXPECT_EQ(text(chest.coinValueTxt), std::to_string(chest.bonusCoinTotal));
    } else {
        // A refused purchase must not write the gem count, so the key is still absent.
        EXPECT_FALSE(platform.prefs().hasKey("Gem"));
        EXPECT_EQ(text(ui.notiView->contentTxt), "Not enough gems!");
    }
}

// 20 and 19 lie on either side of the price, and 45 shows that only 20 are taken.
INSTANTIATE_TEST_SUITE_P(Gems, StoreChestTest,
                         testing::Values(ChestCase{20, true, 0}, ChestCase{45, true, 25},
                                         ChestCase{19, false, 19}, ChestCase{0, false, 0}));

TEST_F(StoreViewTest, TheChestHoldsFiftyTo999GoldAndOneToEightGems) {
    RewardView& chest = *ui.rewardView;
    openStore();
    std::vector<int> gold;
    std::set<int> gems;
    for (int i = 0; i < 400; ++i) {
        // Refilled before each purchase, because a chest uses up the whole 20.
        game.currentGem = 20;
        store.OpenChest();
        gold.push_back(chest.bonusCoinTotal);
        gems.insert(chest.bonusGemTotal);
    }
    const auto [least, most] = std::minmax_element(gold.begin(), gold.end());
    EXPECT_GE(*least, 50);
    EXPECT_LE(*most, 999);
    // The widest possible spread is 999 - 50 = 949, so about a hundred is left for chance over 400
    // draws.
    EXPECT_GT(*most - *least, 850) << "spread over the whole range";
    // Comparing whole sets catches a missing amount as well as one outside one to eight.
    EXPECT_EQ(gems, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(StoreViewTest, WithoutAChestRewardViewNoGemsAreTaken) {
    // Without the popup there is nothing to pay the winnings out, so OpenChest() has to leave the
    // gems alone even though 30 would cover the price.
    ui.rewardView.reset();
    openStore();
    game.currentGem = 30;
    store.OpenChest();
    EXPECT_EQ(game.currentGem, 30);
}

} // namespace
