/*
 * Feeds a FixedStepClock with elapsed times and checks how many logic frames each advance() asks
 * for. The clock carries the time left over from one call to the next, so the tests add up counts
 * over many calls or look at what is still owed after a stall, a bad reading or a reset.
 */
#include "platform/sdl/FixedStepClock.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace lt {
namespace {

struct RefreshCase {
    const char* name;
    double refreshSeconds;
    int renders;
    int expectedFrames; // logic frames over those renders
};

void PrintTo(const RefreshCase& c, std::ostream* out) {
    *out << "{" << c.name << ", " << c.renders << " renders}";
}

class FixedStepClockRefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(FixedStepClockRefreshTest, RunsSixtyLogicFramesASecondWhateverTheRefreshRate) {
    // One clock serves the whole loop, because at 120 Hz a render brings only half a step and the
    // rest must carry over. The totals are exact, so rounding in the added fractions must not cost
    // a frame.
    FixedStepClock clock(1.0 / 60);
    int frames = 0;
    for (int i = 0; i < GetParam().renders; ++i)
        frames += clock.advance(GetParam().refreshSeconds);
    EXPECT_EQ(frames, GetParam().expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedStepClockRefreshTest,
                         ::testing::Values(RefreshCase{"hz60", 1.0 / 60, 60, 60},
                                           RefreshCase{"hz120", 1.0 / 120, 120, 60},
                                           RefreshCase{"hz144", 1.0 / 144, 144, 60},
                                           RefreshCase{"hz30", 1.0 / 30, 30, 60},
                                           RefreshCase{"hz75", 1.0 / 75, 75, 60}),
                         CaseName());

TEST(FixedStepClockTest, AStallCatchesUpAFewFramesAndDropsTheRest) {
    FixedStepClock clock(1.0 / 60, 5);
    // Two seconds are 120 steps of 1/60, but at most 5 are run and the others are forgotten.
    EXPECT_EQ(clock.advance(2.0), 5);
    EXPECT_EQ(clock.advance(1.0 / 60), 1); // nothing of the stall is still owed
}

TEST(FixedStepClockTest, IgnoresTimeThatRunsBackwardsOrIsNotANumber) {
    FixedStepClock clock(1.0 / 60);
    EXPECT_EQ(clock.advance(-1), 0);
    EXPECT_EQ(clock.advance(std::numeric_limits<double>::quiet_NaN()), 0);
    // Had -1 been kept as a debt, or the NaN been added in, this full step would not give its
    // frame.
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

TEST(FixedStepClockTest, AResetForgetsTimeOwed) {
    FixedStepClock clock(0.1);
    EXPECT_EQ(clock.advance(0.09), 0);
    EXPECT_NEAR(clock.secondsUntilNextFrame(), 0.01, 1e-9);
    clock.reset();
    // Without the reset the two waits would add up to 0.18, past the 0.1 step, and give a frame.
    EXPECT_EQ(clock.advance(0.09), 0);
}

} // namespace
} // namespace lt
