#include "platform/base/Log.h"
#include "tests/support/CrowdedBattle.h"
#include "tests/support/HeapAllocations.h"

#include <gtest/gtest.h>

namespace {

// Counts every heap allocation of the game's own code and the libraries it calls while a
// crowded battle runs: enemies walking and attacking, shots in flight and hitting, fireballs
// burning, floating numbers rising.
class SteadyBattleAllocationTest : public ::testing::TestWithParam<int> {};

TEST_P(SteadyBattleAllocationTest, FramesOfACrowdedBattleAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands every freed block back to the sanitizer";
#endif
    lt::Log::setLevel(lt::Log::Level::Error);
    CrowdedBattle battle(GetParam());
    for (int frame = 0; frame < 1800; ++frame)
        battle.step(); // warm-up: pools, lists and recycled blocks grow to the crowd
    const long before = heapAllocations.load();
    for (int frame = 0; frame < 600; ++frame)
        battle.step();
    EXPECT_EQ(heapAllocations.load() - before, 0) << "over 600 frames of " << GetParam() << " enemies";
}

INSTANTIATE_TEST_SUITE_P(Crowds, SteadyBattleAllocationTest, ::testing::Values(300, 3000),
                         [](const auto& info) { return std::to_string(info.param) + "Enemies"; });

} // namespace
