#include "battle/TurretController.h"
#include "game/GameManager.h"
#include "game/UpgradeItemIndex.h"
#include "platform/base/Log.h"
#include "tests/support/CrowdedRun.h"
#include "tests/support/HeapAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The shipped game playing the fifth world twice in one sitting, as a player plays run after
// run: its waves spawn enemies that walk in and fight while the turret and its fireballs shoot
// them down, with hit effects, pickups, floating numbers and the battle's screens, every
// component as the game builds it. The first run's crowd grows larger than the second's, so the
// scene's lists, pools and recycled blocks have held all that the second run's battle holds at
// once: its frames are steady ones, and they allocate nothing.
struct Crowd {
    int enemies;  // alive in the second run when the count starts
    int firstRun; // the first run's crowd
};

void PrintTo(const Crowd& c, std::ostream* out) {
    *out << c.enemies << " enemies";
}

constexpr int world = 4;        // the fifth
constexpr int warmFrames = 600; // each run plays on this long once its crowd has gathered
constexpr int countedFrames = 600;
constexpr float oneShotKills = 1e9f; // damage: every shot fells one, so drops come at its pace

void UpgradeAttack(CrowdedRun& run) {
    GameManager& game = run.session().game();
    game.dataManager->turretAttackUpgradeData[IndexOf(AtkItem::ATK)].currentValue = oneShotKills;
    game.turretController->UpdateAttack();
}

class CrowdedRunAllocationTest : public ::testing::TestWithParam<Crowd> {};

TEST_P(CrowdedRunAllocationTest, SteadyFramesOfASpawningCrowdAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands every freed block back to the sanitizer";
#endif
    lt::Log::setLevel(lt::Log::Level::Error);
    const Crowd crowd = GetParam();
    CrowdedRun run(world, crowd.firstRun);
    UpgradeAttack(run);
    run.step(warmFrames);
    run.playAgain(world, crowd.enemies);
    UpgradeAttack(run);
    run.step(warmFrames);
    const GameManager& game = run.session().game();
    const int killedBefore = game.currentKilledEnemy;
    const int aliveBefore = run.alive();
    int fewest = aliveBefore;
    const long before = heapAllocations.load();
    for (int frame = 0; frame < countedFrames; ++frame) {
        run.step(1);
        fewest = std::min(fewest, run.alive());
    }
    const long allocations = heapAllocations.load() - before;
    EXPECT_EQ(allocations, 0) << "over " << countedFrames << " frames from " << aliveBefore << " to "
                              << run.alive() << " enemies";
    // The frames counted are those of a crowded battle in full swing.
    const int killed = game.currentKilledEnemy - killedBefore;
    EXPECT_GT(killed, 0);
    EXPECT_GT(run.alive() - aliveBefore + killed, 0) << "spawned";
    EXPECT_GE(fewest, crowd.enemies * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(WorldFive, CrowdedRunAllocationTest,
                         ::testing::Values(Crowd{300, 390}, Crowd{1000, 1300}),
                         [](const auto& info) { return std::to_string(info.param.enemies) + "Enemies"; });

} // namespace
