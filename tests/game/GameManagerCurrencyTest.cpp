/*
 * Checks how gold, gems and coins are earned, claimed, spent and stored. Gems change the balance
 * and the store in one go, while MoreGold writes the new total to the store at once and raises
 * currentGold only 60 frames later. Many tests therefore compare currentGold with storedGold() at
 * chosen frames between the grant and its arrival. The parameterised suites cover the end-of-run
 * bonus, the claim of the run's rewards, and arithmetic that stops at the int32 bounds.
 */
#include "game/GameManager.h"

#include "game/FlyCoin.h"
#include "game/GetCoinVfx.h"
#include "platform/render/ParticleEffect.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
using TYPE = UpgradeItemModel::TYPE;

class GameManagerCurrencyTest : public GameFixture {
protected:
    void SetUp() override { start(); }
    // Overwrites the current values of the four COIN upgrades, whose index decides their part in
    // CalBonusReward. Call it after start(), since it changes items that must already exist.
    void setResourceValues(double perWave, double gemsPer50, double goldPer100, double perBoss) {
        item(TYPE::COIN, 0).currentValue = perWave;
        item(TYPE::COIN, 1).currentValue = gemsPer50;
        item(TYPE::COIN, 2).currentValue = goldPer100;
        item(TYPE::COIN, 3).currentValue = perBoss;
    }
    // Reads the store and not the manager, because the two differ while gold is in flight.
    int storedGold() { return platform.prefs().getInt("Gold"); }
};

// The counters of one finished run, with the totals expected in goldInGame and gemsInGame after
// the bonus.
struct BonusCase {
    int wave;
    int kills;
    int bosses;
    int goldBefore;
    int gold;
    int gems;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// BonusCase for failures to show readable values.
void PrintTo(const BonusCase& c, std::ostream* out) {
    *out << "{wave " << c.wave << ", " << c.kills << " kills, " << c.bosses << " bosses, " << c.goldBefore
         << " gold before}";
}

class GameManagerBonusTest : public GameManagerCurrencyTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(GameManagerBonusTest, AddsWaveKillAndBossGoldAndGemsPerFiftyKills) {
    const BonusCase c = GetParam();
    // Worked through for wave 4, 230 kills and 2 bosses: the wave counts from zero, so 5 * 10 =
    // 50, two full hundreds of kills give 2 * 20 = 40, and the bosses give 2 * 50 = 100, which
    // makes 190 gold. Four full fifties give 4 gems.
    setResourceValues(10, 1, 20, 50);
    waves.wave = c.wave;
    game.currentKilledEnemy = c.kills;
    game.currentKilledBoss = c.bosses;
    game.goldInGame = c.goldBefore;
    game.CalBonusReward();
    EXPECT_EQ(game.goldInGame, c.gold);
    EXPECT_EQ(game.gemsInGame, c.gems);
}

// The second case starts with 15 gold, which the bonus adds to and does not replace. Kills of 49,
// 99 and 100 sit around the steps: 99 pays one gem but no kill gold, and 100 pays two gems and 20
// gold.
INSTANTIATE_TEST_SUITE_P(Runs, GameManagerBonusTest,
                         testing::Values(BonusCase{4, 230, 2, 0, 190, 4}, BonusCase{4, 230, 2, 15, 205, 4},
                                         BonusCase{0, 49, 0, 0, 10, 0}, BonusCase{0, 99, 0, 0, 10, 1},
                                         BonusCase{0, 100, 0, 0, 30, 2}, BonusCase{9, 0, 1, 0, 150, 0}));

TEST_F(GameManagerCurrencyTest, TheBonusRoundsTheResourceValuesHalfToEven) {
    // Each value is rounded before it is multiplied, and ties go to the even number: 2.5 becomes
    // 2, 3.5 becomes 4 and 0.5 becomes 0. Rounding the products instead would give 2 * 2.5 = 5 for
    // the waves and 2 for the bosses.
    setResourceValues(2.5, 3.5, 0, 0.5);
    waves.wave = 1;
    game.currentKilledEnemy = 50;
    game.currentKilledBoss = 3;
    game.CalBonusReward();
    EXPECT_EQ(game.goldInGame, 2 * 2 + 3 * 0);
    EXPECT_EQ(game.gemsInGame, 4);
}

TEST_F(GameManagerCurrencyTest, TheBonusStopsAtTheInt32Bound) {
    setResourceValues(1e12, 1e12, 1e12, 1e12);
    // Counting the waves from a zero-based index adds one, which would already overflow an int32
    // here, before any multiplication.
    waves.wave = INT32_MAX;
    game.currentKilledEnemy = INT32_MAX;
    game.currentKilledBoss = INT32_MAX;
    game.goldInGame = 5;
    game.CalBonusReward();
    EXPECT_EQ(game.goldInGame, INT32_MAX);
    EXPECT_EQ(game.gemsInGame, INT32_MAX);
}

// The balances expected after a claim of 190 gold and 4 gems, taken once or doubled.
struct ClaimCase {
    bool doubled;
    int gold;
    int gems;
};

void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << (c.doubled ? "{doubled claim}" : "{plain claim}");
}

class GameManagerClaimTest : public GameManagerCurrencyTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(GameManagerClaimTest, GemsArriveAtOnceAndGoldAfterOneSecond) {
    game.goldInGame = 190;
    game.gemsInGame = 4;
    GetParam().doubled ? game.GetRWGameOverX2() : game.GetRWGameOver();
    // Going home clears goldInGame and gemsInGame while the claimed gold is still in flight, so
    // the claim must have taken its amounts before this call.
    game.BackToHome(); // the result view returns home right after the claim
    EXPECT_EQ(game.currentGem, GetParam().gems);
    EXPECT_EQ(platform.prefs().getInt("Gem"), GetParam().gems);
    EXPECT_EQ(game.currentGold, 0);
    // Frame 59 is the last one before the gold arrives, which pins the delay to exactly 60 frames.
    steps(59);
    EXPECT_EQ(game.currentGold, 0);
    steps(1);
    EXPECT_EQ(game.currentGold, GetParam().gold);
    EXPECT_EQ(storedGold(), GetParam().gold);
    EXPECT_EQ(game.goldInGame, 0);
    EXPECT_EQ(game.gemsInGame, 0);
}

INSTANTIATE_TEST_SUITE_P(Claims, GameManagerClaimTest,
                         testing::Values(ClaimCase{false, 190, 4}, ClaimCase{true, 380, 8}));

TEST_F(GameManagerCurrencyTest, ADoubledClaimOfHugeAmountsStopsAtTheBound) {
    // INT32_MAX / 2 + 10 is 1073741833, and twice that is 2147483666, which is 19 above the bound.
    game.goldInGame = INT32_MAX / 2 + 10;
    game.gemsInGame = INT32_MAX / 2 + 10;
    game.GetRWGameOverX2();
    steps(60);
    EXPECT_EQ(game.currentGold, INT32_MAX);
    EXPECT_EQ(game.currentGem, INT32_MAX);
}

TEST_F(GameManagerCurrencyTest, TwoGrantsWithinASecondEachArriveOneSecondAfterTheirCall) {
    // The first grant lands at frame 60 and the second, made at frame 30, at frame 90. The checks
    // at frames 59, 60, 89 and 90 show that a later grant neither delays the first nor is merged
    // into it.
    game.MoreGold(100);
    steps(30);
    game.MoreGold(50);
    steps(29);
    EXPECT_EQ(game.currentGold, 0);
    steps(1);
    EXPECT_EQ(game.currentGold, 100);
    steps(29);
    EXPECT_EQ(game.currentGold, 100);
    steps(1);
    EXPECT_EQ(game.currentGold, 150);
    EXPECT_EQ(storedGold(), 150);
}

TEST_F(GameManagerCurrencyTest, GoldInFlightIsAlreadyInTheStore) {
    game.currentGold = 500;
    game.MoreGold(100);
    EXPECT_EQ(storedGold(), 600); // a kill of the game now loses nothing
    EXPECT_EQ(game.currentGold, 500);
    steps(30);
    game.MoreGold(40);
    EXPECT_EQ(storedGold(), 640);
    // At frame 60 only the first 100 has landed. Its arrival must not write the balance of 600
    // over the 640 in the store, or the second grant would be lost.
    steps(30);
    EXPECT_EQ(game.currentGold, 600);
    EXPECT_EQ(storedGold(), 640);
    steps(30);
    EXPECT_EQ(game.currentGold, 640);
    EXPECT_EQ(storedGold(), 640);
}

TEST_F(GameManagerCurrencyTest, SavingDuringTheFlightKeepsTheGoldInFlightOnce) {
    // The unary plus turns each lambda into a plain function pointer. Without it the lambdas would
    // have different types and could not share one list.
    const auto saves = {+[](lt::Scene& s, GameManager&) { s.sendPause(true); },
                        +[](lt::Scene& s, GameManager&) { s.sendFocus(false); },
                        +[](lt::Scene& s, GameManager&) { s.sendQuit(); },
                        +[](lt::Scene&, GameManager& g) { g.SaveCurrency(); },
                        +[](lt::Scene&, GameManager& g) { g.SubGold(0); }};
    int expected = 0;
    for (auto save : saves) {
        // Each round grants 100 and saves at frame 10. A save that wrote only currentGold would
        // drop the gold in flight, and an arrival that added to the store again would count it
        // twice.
        game.MoreGold(100);
        expected += 100;
        steps(10);
        save(scene, game);
        EXPECT_EQ(storedGold(), expected);
        steps(50);
        EXPECT_EQ(game.currentGold, expected);
        EXPECT_EQ(storedGold(), expected);
    }
}

TEST_F(GameManagerCurrencyTest, SpendingDuringTheFlightStoresTheRest) {
    game.currentGold = 300;
    game.MoreGold(100);
    // Only the 300 that have arrived are reduced, to 50. The store keeps the pending 100 on top,
    // so it holds 150 before and after the arrival.
    game.SubGold(250);
    EXPECT_EQ(game.currentGold, 50);
    EXPECT_EQ(storedGold(), 150);
    steps(60);
    EXPECT_EQ(game.currentGold, 150);
    EXPECT_EQ(storedGold(), 150);
}

TEST_F(GameManagerCurrencyTest, AGrantStartsTheCoinBurstAndItsSound) {
    FlyCoin* first = game.getCoinVfx->coinObjectList[0].get();
    ASSERT_FALSE(first->entity().activeSelf());
    game.MoreGold(10);
    EXPECT_TRUE(first->entity().activeSelf());
    EXPECT_EQ(screens.count("PlayFlyingCoinSfx"), 1);
    // Read after the grant, so that the difference counts only the refresh made when the gold
    // lands.
    const int refreshes = screens.count("RefreshCurrencyText");
    steps(60);
    EXPECT_EQ(screens.count("RefreshCurrencyText"), refreshes + 1);
}

TEST_F(GameManagerCurrencyTest, GemsAreAddedStoredAndCelebratedAtOnce) {
    game.MoreGems(7);
    EXPECT_EQ(game.currentGem, 7);
    EXPECT_EQ(platform.prefs().getInt("Gem"), 7);
    EXPECT_TRUE(gemsFx->isEmitting());
    EXPECT_EQ(screens.count("RefreshCurrencyText"), 2); // start-up and this
}

TEST_F(GameManagerCurrencyTest, SpendingDownToZeroStoresZero) {
    game.MoreGems(20);
    game.SubGem(20);
    EXPECT_EQ(game.currentGem, 0);
    // Zero has to remain as a written value; hasKey tells it apart from a key that was removed.
    EXPECT_TRUE(platform.prefs().hasKey("Gem"));
    EXPECT_EQ(platform.prefs().getInt("Gem"), 0);
    game.currentGold = 70;
    game.SubGold(70);
    EXPECT_EQ(storedGold(), 0);
    EXPECT_TRUE(platform.prefs().hasKey("Gold"));
}

// One operation, chosen by name, with the balance before and after it. MoreX4Coin takes no amount,
// so its cases leave that at 0.
struct SaturationCase {
    const char* operation;
    int32_t before;
    int32_t amount;
    int32_t after;
};

void PrintTo(const SaturationCase& c, std::ostream* out) {
    *out << "{" << c.operation << " " << c.amount << " on " << c.before << "}";
}

class GameManagerSaturationTest : public GameManagerCurrencyTest,
                                  public testing::WithParamInterface<SaturationCase> {
protected:
    // Sets the balance that belongs to the operation, runs it and returns the result. A name that
    // matches none of the branches is run as MoreGold, so a misspelt name would test the wrong
    // method.
    int32_t apply(const std::string& operation, int32_t before, int32_t amount) {
        if (operation == "MoreGems") {
            game.currentGem = before;
            game.MoreGems(amount);
            return game.currentGem;
        }
        if (operation == "SubGem") {
            game.currentGem = before;
            game.SubGem(amount);
            return game.currentGem;
        }
        if (operation == "SubGold") {
            game.currentGold = before;
            game.SubGold(amount);
            return game.currentGold;
        }
        if (operation == "MoreX4Coin") {
            game.currentCoin = before;
            game.MoreX4Coin();
            return game.currentCoin;
        }
        game.currentGold = before;
        game.MoreGold(amount);
        EXPECT_EQ(storedGold(), after()) << "stored at once";
        // currentGold changes only after the flight, so the result cannot be read sooner. The
        // store is checked before this wait because it must already hold the limited sum.
        steps(60);
        return game.currentGold;
    }
    int32_t after() const { return GetParam().after; }
};

TEST_P(GameManagerSaturationTest, CurrenciesStopAtTheInt32BoundsInsteadOfWrapping) {
    const SaturationCase c = GetParam();
    EXPECT_EQ(apply(c.operation, c.before, c.amount), c.after);
}

// The MoreX4Coin limits are the nearest values that overflow: 536870912 * 4 is one above
// INT32_MAX, and -536870913 * 4 is four below INT32_MIN. The ordinary cases make sure that small
// amounts are not limited.
INSTANTIATE_TEST_SUITE_P(Bounds, GameManagerSaturationTest,
                         testing::Values(SaturationCase{"MoreGold", INT32_MAX - 5, 100, INT32_MAX},
                                         SaturationCase{"MoreGold", 1000, 234, 1234},
                                         SaturationCase{"MoreGems", INT32_MAX - 1, 40, INT32_MAX},
                                         SaturationCase{"SubGem", INT32_MIN + 1, 10, INT32_MIN},
                                         SaturationCase{"SubGem", 25, 5, 20},
                                         SaturationCase{"SubGold", INT32_MIN + 3, 10, INT32_MIN},
                                         SaturationCase{"MoreX4Coin", 25, 0, 100},
                                         SaturationCase{"MoreX4Coin", INT32_MAX / 4 + 1, 0, INT32_MAX},
                                         SaturationCase{"MoreX4Coin", INT32_MIN / 4 - 1, 0, INT32_MIN}));

TEST_F(GameManagerCurrencyTest, SaveAllDataStoresCurrencyRevivesWorldThenTheTimers) {
    game.currentGold = 11;
    game.currentGem = 22;
    game.remainRetrive = 3;
    game.currentWorld = 2;
    game.SaveAllData();
    EXPECT_EQ(storedGold(), 11);
    EXPECT_EQ(platform.prefs().getInt("Gem"), 22);
    EXPECT_EQ(platform.prefs().getInt("RemainRetrive"), 3);
    EXPECT_EQ(platform.prefs().getInt("World"), 2);
    // The last call recorded by the screens must be the timers' save.
    EXPECT_EQ(screens.calls.back(), "SaveTimers");
}
} // namespace
