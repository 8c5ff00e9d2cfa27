/*
 * Checks when and where enemies appear, how waves and turns follow each other, and how a win, a
 * death, a revive or the return home changes that flow. A test describes its world as unit counts
 * per turn, starts the run and steps until a given number of units has spawned. The turret neither
 * kills nor dies unless a test makes it, so the size of the enemy list serves as the spawn count.
 * Times are in game time.
 */
#include "BattleFixture.h"

namespace battle_test {
namespace {

class EnemyGeneratorTest : public BattleFixture {
protected:
    // A world of waves, each a list of turns given by their unit counts.
    void useWorld(const std::vector<std::vector<int>>& waves, float minInterval, float maxInterval,
                  int worldStartDelay = 3, float turnStartDelay = 2) {
        EnemyInWorld world;
        world.worldID = 1;
        world.startCoin = 70;
        world.worldStartDelay = worldStartDelay;
        for (const auto& turns : waves) {
            Wave wave;
            for (int units : turns) {
                Turn turn =
                    TurnOf(std::vector<std::string>(static_cast<size_t>(units), "Walker"), 1, turnStartDelay);
                turn.minInterval = minInterval;
                turn.maxInterval = maxInterval;
                wave.listEnemyTurn.push_back(turn);
            }
            world.listEnemyWave.push_back(wave);
        }
        // The world has to be in the content before build(), and the turret's stats are set after
        // it so that they apply to the new battle.
        content.worlds = {world};
        build();
        setHP(0, 1e4);
        setATK(0, 0);
    }
    // Plays until the number of spawned enemies reaches count; returns the game time then.
    double untilSpawned(size_t count, float limit = 60) {
        // The limit keeps a spawn that never comes from hanging the test. The helper then returns
        // without an error, and the caller's own checks have to notice.
        const double end = now() + limit;
        while (game().enemyList.size() < count && now() < end)
            steps(1);
        return now();
    }
};

TEST_F(EnemyGeneratorTest, TheRunStartsWithTheWorldsCoinsAtWaveOne) {
    useWorld({{1}}, 1, 1);
    game().InitGame();
    EXPECT_EQ(game().currentCoin, 70);
    // The generator counts waves from 0, while the label on the screen counts from 1.
    EXPECT_EQ(generator().currentWave, 0);
    EXPECT_EQ(screens.wave, 1);
    EXPECT_FLOAT_EQ(screens.progress, 0);
    EXPECT_EQ(generator().enemyGenPosList.size(), static_cast<size_t>(layout.spawnRing.count));
}

TEST_F(EnemyGeneratorTest, SpawnPointsLieOnARingOutsideTheVisibleField) {
    useWorld({{1}}, 1, 1);
    game().InitGame();
    for (const auto& point : generator().enemyGenPosList) {
        const lt::Vec3 p = point->position();
        // The visible field is 5.625 wide and 10 high around the origin. Being beyond one of the
        // two edges is enough to be out of sight.
        EXPECT_TRUE(std::fabs(p.x) > 5.625f / 2 || std::fabs(p.y) > 5.0f) << p.x << ", " << p.y;
    }
}

struct TimingCase {
    float minInterval, maxInterval;
};

// Covers a fixed interval and a drawn one. For 1 to 2 s the first unit must come between 3 + 2 + 1
// = 6 s and 3 + 2 + 2 = 7 s, plus the slack.
TEST_F(EnemyGeneratorTest, TurnsWaitTheirDelaysAndAnIntervalBeforeEachUnit) {
    // Wave 0 has two turns of one unit, wave 1 one turn of one unit.
    for (const TimingCase c : {TimingCase{1, 1}, {1, 2}, {2, 2}}) {
        useWorld({{1, 1}, {1}}, c.minInterval, c.maxInterval);
        const double start = now();
        game().InitGame();
        // This is a duration since the start, while the next two values are points on the game
        // clock. That is why start is added back to it below.
        const double first = untilSpawned(1) - start;
        const double second = untilSpawned(2);
        const double third = untilSpawned(3);
        const double slack = 3.0 / 60; // the waits for the game state take a frame each
        EXPECT_GE(first, 3 + 2 + c.minInterval - 1e-6);
        EXPECT_LE(first, 3 + 2 + c.maxInterval + slack) << "world delay, turn delay, interval";
        EXPECT_GE(second - (start + first), 5 + c.minInterval - 1e-6);
        EXPECT_LE(second - (start + first), 5 + c.maxInterval + slack)
            << "every turn of wave 0 waits the world delay";
        // The delay drops from 5 to 2 s, because the world delay applies only to the turns of the
        // first wave.
        EXPECT_GE(third - second, 2 + c.minInterval - 1e-6);
        EXPECT_LE(third - second, 2 + c.maxInterval + slack) << "later waves wait their turn delay only";
    }
}

TEST_F(EnemyGeneratorTest, TheWorldIsWonWhenItsLastUnitIsOutAndTheResultsFollow) {
    useWorld({{1}, {1}, {2}}, 0.5f, 0.5f, 0, 0.5f);
    game().InitGame();
    // The three waves hold 1 + 1 + 2 = 4 units, so the last unit of the world is now out.
    untilSpawned(4);
    steps(1); // the end of a turn waits a frame for the game state
    EXPECT_EQ(game().currentState, GAME_STATE::WIN);
    // One past the last wave index, so code that runs after a win must not use currentWave to look
    // up a wave.
    EXPECT_EQ(generator().currentWave, 3) << "the wave count";
    int alive = 0;
    // The list may hold references to enemies that are gone, so its size alone does not tell how
    // many are alive.
    for (const auto& enemy : game().enemyList)
        alive += static_cast<bool>(enemy);
    EXPECT_GT(alive, 0) << "won while enemies are still out";
    // Stops one frame short of 1 s after the win, so that the view is caught appearing on the
    // exact frame.
    steps(framesFor(1) - 1);
    EXPECT_EQ(screens.count("ShowResultView"), 0);
    steps(1);
    EXPECT_EQ(screens.count("ShowResultView"), 1);
    EXPECT_EQ(sounds.count(BattleSounds::SFX::GAME_OVER), 1);
    seconds(5);
    EXPECT_EQ(game().enemyList.size(), 4u) << "nothing more spawns";
}

TEST_F(EnemyGeneratorTest, AtMostOneUnitOfTheTurnFollowsTheTurretsDeath) {
    useWorld({{6}}, 1, 1, 0, 0);
    // With no revive left, the death below ends the run for good.
    game().remainRetrive = 0;
    game().InitGame();
    untilSpawned(2);
    turret().Damage(1e6);
    ASSERT_EQ(game().currentState, GAME_STATE::GAME_OVER);
    seconds(10);
    // The wait for the third unit was already running at the death, so that unit still appears.
    // The other three of the six do not.
    EXPECT_EQ(game().enemyList.size(), 3u);
}

TEST_F(EnemyGeneratorTest, AfterAReviveTheNextTurnFollowsAndTheDroppedTurnsUnitsStayDropped) {
    useWorld({{4, 1}}, 1, 1, 0, 0);
    game().InitGame();
    untilSpawned(1);
    turret().Damage(1e6);
    seconds(3);
    // Counted 3 s after the death, so a unit that was already on its way is included and only
    // units from after the revive are added later.
    const size_t spawned = game().enemyList.size();
    game().Retrive();
    seconds(5);
    EXPECT_EQ(game().enemyList.size(), spawned + 1) << "the second turn's one unit";
    EXPECT_EQ(game().currentState, GAME_STATE::WIN);
}

TEST_F(EnemyGeneratorTest, TheProgressCountsTheWavesSpawnedShare) {
    useWorld({{10, 10}, {4}}, 0.1f, 0.1f, 0, 0);
    game().InitGame();
    untilSpawned(5);
    // The share is taken over all turns of the wave: 5 of 10 + 10 units is 0.25. In the second
    // wave one of 4 units gives the same figure.
    EXPECT_FLOAT_EQ(screens.progress, 0.25f);
    untilSpawned(20);
    EXPECT_FLOAT_EQ(screens.progress, 1.0f);
    EXPECT_EQ(screens.wave, 1);
    // Half of the 0.1 s interval, so the next wave has not spawned its first unit yet.
    seconds(0.05f);
    EXPECT_FLOAT_EQ(screens.progress, 1.0f) << "until the next wave's first spawn";
    EXPECT_EQ(screens.wave, 1) << "the label changes at that spawn too";
    untilSpawned(21);
    EXPECT_FLOAT_EQ(screens.progress, 0.25f);
    EXPECT_EQ(screens.wave, 2);
}

TEST_F(EnemyGeneratorTest, SpawnedEnemiesScaleWithTheWaveTheyAreBornIn) {
    useWorld({{1}, {1}}, 0.2f, 0.2f, 0, 0);
    game().InitGame();
    untilSpawned(2);
    // The second entry is the single unit of wave index 1. The reference is checked before use
    // because it would be empty if the enemy had been destroyed.
    ASSERT_TRUE(game().enemyList[1]);
    EXPECT_FLOAT_EQ(game().enemyList[1]->getComponent<EnemyController>()->HP, 55) << "50 × (1 + 0.1 × 1)";
}

TEST_F(EnemyGeneratorTest, TheReturnHomeStopsAllSpawning) {
    useWorld({{5}}, 1, 1, 0, 0);
    game().InitGame();
    untilSpawned(1);
    game().BackToHome();
    seconds(10);
    // The return empties the list, and the ten seconds afterwards are long enough for the
    // remaining four units to have appeared.
    EXPECT_EQ(game().enemyList.size(), 0u);
}

TEST_F(EnemyGeneratorTest, AWorldIndexPastTheLastPlaysTheLastWorld) {
    useWorld({{1}}, 1, 1);
    // The content has a single world, so index 4 is out of range. The 70 coins show that the run
    // fell back to that world.
    game().currentWorld = 4;
    game().InitGame();
    EXPECT_EQ(game().currentCoin, 70);
}

} // namespace
} // namespace battle_test
