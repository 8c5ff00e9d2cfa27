/*
 * Checks that what a player spends or earns reaches the preference store whole, and that a reward
 * left unclaimed is paid at the next start. The first fixture enters the game with 5000 gold and
 * 30 gems, then records a copy of the store at each commit; a test performs one action and
 * compares the single copy it left. The second writes an unclaimed prize into the store before
 * start() and claims it through the reward view or the ad's reward.
 */
#include "game/Common.h"
#include "game/SavedProgress.h"
#include "platform/services/Preferences.h"
#include "views/FactoryView.h"
#include "views/RewardView.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Stored = std::map<std::string, double>;
using Key = SavedProgress::Key;

constexpr int fade = 12; // frames of a 0.2 s fade at speed 1

// Every player action that spends or earns reaches the store in one commit, holding every key
// it changes: a crash can only leave the state before it or after it.
class PlayerActionSavingTest : public ViewsFixture {
protected:
    void SetUp() override {
        finishTutorial();
        start();
        steps(fade);
        game.currentGold = 5000;
        game.currentGem = 30;
        game.SaveCurrency();
        // Added last, so that the saves made during set-up are not counted as part of a test's
        // action.
        platform.prefs().addCommitListener([this] { commits.push_back(storedNow()); });
    }
    // Copies the whole store and not just what changed, so a key the action failed to save shows
    // up with its old value.
    Stored storedNow() {
        Stored values;
        for (const lt::Preferences::Entry& entry : platform.prefs().entries())
            values[entry.key] = entry.value;
        return values;
    }
    // The committed values of these keys, after the action's one commit.
    void expectOneCommitOf(const Stored& expected) {
        // An ASSERT, because the loop reads commits[0], which an empty list does not have.
        ASSERT_EQ(commits.size(), 1u) << "the action was split over several commits";
        // A key missing from the commit counts as -1, which none of the expected values equals.
        // Keys not listed are ignored.
        for (const auto& [key, value] : expected)
            EXPECT_EQ(commits[0].count(key) ? commits[0].at(key) : -1, value) << key;
    }

    std::vector<Stored> commits;
    // These references are bound while the fixture is constructed, before SetUp, so the base
    // fixture must already have built the views.
    StoreView& store = *ui.storeView;
    RewardView& reward = *ui.rewardView;
    FactoryView& factory = *ui.factoryView;
};

TEST_F(PlayerActionSavingTest, TheIdleClaimStoresTheEmptiedBarWithTheReward) {
    // Waits out the whole claim time and one frame more. Commits made on the way are dropped
    // before the claim, which adds 500 gold and 5 gems.
    steps(framesFor(Common::CLAIM_TIMER) + 1);
    commits.clear();
    home.ClaimRW();
    expectOneCommitOf({{"Gold", 5500}, {"Gem", 35}, {"ClaimTimer", 0}});
}

TEST_F(PlayerActionSavingTest, TheFreeGemsStoreTheirCooldownWithThem) {
    store.GetFreeGemsCB();
    expectOneCommitOf({{"Gem", 40}, {"RewardTimer", Common::REWARD_TIMER}});
}

TEST_F(PlayerActionSavingTest, TheLuckyChestStoresItsPrizeWithItsPriceAndTheClaimClearsIt) {
    store.OpenChest();
    ASSERT_EQ(commits.size(), 1u);
    const double gold = commits[0].at("ChestGold");
    const double gems = commits[0].at("ChestGems");
    // The chest costs 20 of the 30 gems. Its prize is stored under keys of its own and joins the
    // balance only with the claim.
    EXPECT_EQ(commits[0].at("Gem"), 10);
    EXPECT_EQ(gold, reward.bonusCoinTotal);
    EXPECT_EQ(gems, reward.bonusGemTotal);
    commits.clear();
    reward.Claim();
    // Paying out and clearing the prize must share a commit, or a restart between the two could
    // pay it twice or lose it.
    expectOneCommitOf({{"Gold", 5000 + gold}, {"Gem", 10 + gems}, {"ChestGold", 0}, {"ChestGems", 0}});
}

TEST_F(PlayerActionSavingTest, ASetUnlockStoresTheLevelWithTheGold) {
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
    steps(fade);
    factory.UnlockAtk();
    expectOneCommitOf({{"Gold", 5000 - 400}, {"TurretUnlockAtkLevel", 1}});
}

TEST_F(PlayerActionSavingTest, AFactoryLevelStoresTheLevelWithTheGold) {
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
    steps(fade);
    UpgradeItemModel& attack = game.dataManager->turretAttackUpgradeData[0];
    // Read before the tap, since the reference follows the live item and its price may be another
    // one after the upgrade.
    const int32_t price = attack.upgradeGold;
    ASSERT_TRUE(tap("FactoryView.ATK.0"));
    expectOneCommitOf({{"Gold", 5000 - price}, {attack.nameID, 1}});
}

TEST_F(PlayerActionSavingTest, TheResultClaimStoresGoldAndGemsTogether) {
    game.goldInGame = 190;
    game.gemsInGame = 4;
    game.GetRWGameOverX2();
    // Both amounts are doubled: 5000 + 2 * 190 = 5380 and 30 + 2 * 4 = 38.
    expectOneCommitOf({{"Gold", 5380}, {"Gem", 38}, {"ResultGold", 0}, {"ResultGems", 0}});
}

TEST_F(PlayerActionSavingTest, TheResultStoresTheRunsRewardWithTheBestWaveWhenItOpens) {
    game.goldInGame = 190;
    game.gemsInGame = 4;
    ui.ShowResultView();
    ASSERT_EQ(commits.size(), 1u) << "the opening was split over several commits";
    // Compared with the run's totals after opening, as opening the view may raise them above the
    // 190 set here.
    EXPECT_EQ(commits[0].at("ResultGold"), game.goldInGame);
    EXPECT_EQ(commits[0].at("ResultGems"), game.gemsInGame);
    EXPECT_GE(commits[0].at("ResultGold"), 190) << "the stored reward includes the end-of-run bonus";
    EXPECT_EQ(commits[0].count("BestWave"), 1u);
}

TEST_F(PlayerActionSavingTest, SavingEverythingIsOneCommit) {
    game.SaveAllData();
    expectOneCommitOf({{"Gold", 5000}, {"Gem", 30}, {"RemainRetrive", 5}, {"World", 0}, {"RewardTimer", 0}});
    // The claim timer has run since start(), so only its being above zero is fixed.
    EXPECT_GT(commits[0].at("ClaimTimer"), 0);
}

// A chest paid for, or a run's result opened, in an earlier session and never claimed is
// offered at the next start and paid once, plainly or doubled.
class UnclaimedRewardTest;

// Holds a pointer to a member of the fixture, which itself takes this type as its parameter, hence
// the forward declaration.
struct UnclaimedCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits or
    // underscores.
    const char* name;
    SavedProgress::Unclaimed which;
    const char* goldKey;
    const char* gemsKey;
    void (UnclaimedRewardTest::*claim)(); // the player's tap, or the watched ad's reward
    int times;
};

void PrintTo(const UnclaimedCase& c, std::ostream* out) {
    *out << c.name;
}

// The claim methods are public because their addresses are taken outside the class, in the list of
// cases.
class UnclaimedRewardTest : public ViewsFixture, public ::testing::WithParamInterface<UnclaimedCase> {
public:
    void TapClaim() { EXPECT_TRUE(tap("RewardView.Claim")); }
    void WatchDoublingAd() { ui.OnRewardEarned(REWARD_TYPE::X2GOLD_CHEST); }
};

// Claims twice in a row, before any frame is stepped between the two, to prove that the second
// claim pays nothing.
TEST_P(UnclaimedRewardTest, IsOfferedAtTheNextStartAndPaidOnce) {
    const UnclaimedCase& c = GetParam();
    finishTutorial();
    platform.prefs().setInt("Gold", 100);
    platform.prefs().setInt(c.goldKey, 321);
    platform.prefs().setInt(c.gemsKey, 6);
    start();
    steps(fade);
    RewardView& reward = *ui.rewardView;
    ASSERT_TRUE(shown(reward));
    EXPECT_EQ(text(reward.coinValueTxt), "321");
    EXPECT_EQ(text(reward.gemValueTxt), "6");
    (this->*c.claim)();
    (this->*c.claim)();
    steps(60 + fade);
    // Doubled, 100 + 2 * 321 gives 742 gold; if the second claim paid as well it would be 1384.
    EXPECT_EQ(game.currentGold, 100 + 321 * c.times);
    EXPECT_EQ(game.currentGem, 6 * c.times);
    EXPECT_EQ(platform.prefs().getInt("Gold"), 100 + 321 * c.times);
    EXPECT_FALSE(SavedProgress(platform.prefs()).PendingPrize(c.which, {999, 8}).pending());
}

// Both run-result cases use the same keys and differ in how the reward is claimed and in the
// factor.
INSTANTIATE_TEST_SUITE_P(
    Rewards, UnclaimedRewardTest,
    ::testing::Values(UnclaimedCase{"Chest", SavedProgress::Unclaimed::Chest, "ChestGold", "ChestGems",
                                    &UnclaimedRewardTest::TapClaim, 1},
                      UnclaimedCase{"RunResult", SavedProgress::Unclaimed::RunResult, "ResultGold",
                                    "ResultGems", &UnclaimedRewardTest::TapClaim, 1},
                      UnclaimedCase{"RunResultDoubled", SavedProgress::Unclaimed::RunResult, "ResultGold",
                                    "ResultGems", &UnclaimedRewardTest::WatchDoublingAd, 2}),
    [](const ::testing::TestParamInfo<UnclaimedCase>& info) { return std::string(info.param.name); });

// A plain test on a parameterised fixture: it has no parameter, so GetParam must not be called
// here.
TEST_F(UnclaimedRewardTest, NothingUnclaimedShowsNoRewardAtStart) {
    finishTutorial();
    start();
    steps(fade);
    EXPECT_TRUE(hidden(*ui.rewardView));
}

} // namespace
