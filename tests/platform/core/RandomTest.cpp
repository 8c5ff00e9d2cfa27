/*
 * Pins down the behaviour of the seeded Random generator: its exact raw output, its repeatability,
 * and the bounds and evenness of the values made from it. The exact tests compare raw outputs, or
 * two generators drawn in step. The range and chi-square tests make many draws from a fixed seed
 * and look at extremes or bin counts, so a result repeats from run to run instead of failing by
 * chance.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace lt {
namespace {

// The published first outputs of PCG32 seeded with 42 on stream 54: replays recorded on one
// machine depend on every other machine producing exactly these.
TEST(RandomTest, MatchesTheReferenceSequence) {
    Random random(42, 54);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t bits : expected)
        EXPECT_EQ(random.nextBits(), bits);
}

// The draws mix integer, unit and float ranges, so both generators must also use up the same
// amount of raw output in each kind of call to stay in step.
TEST(RandomTest, SameSeedGivesSameMixedSequence) {
    Random a(2024), b(2024);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.range(-7, 93), b.range(-7, 93));
        ASSERT_EQ(a.value(), b.value());
        ASSERT_EQ(a.range(-1.5f, 2.5f), b.range(-1.5f, 2.5f));
    }
}

TEST(RandomTest, DifferentSeedsDiverge) {
    Random a(2024), b(2025);
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += a.nextBits() == b.nextBits();
    // Two unrelated 32-bit outputs match about once in four billion draws, so even one match in
    // 100 would be rare; the limit leaves room for coincidence.
    EXPECT_LT(same, 3);
}

TEST(RandomTest, ReseedRestartsTheSequence) {
    Random random(9);
    const std::uint32_t first = random.nextBits();
    // Moves the generator further from its start, so reseed has to undo more than one step.
    random.nextBits();
    random.reseed(9);
    EXPECT_EQ(random.nextBits(), first);
}

TEST(RandomTest, UnitValueReachesBothEnds) {
    EXPECT_EQ(Random::unitFromBits(0), 0.0f);
    EXPECT_EQ(Random::unitFromBits(0xffffffffu), 1.0f);
    // 0xfffffeff is the largest input whose top 24 bits are not all ones, and 0x100 the smallest
    // with one of them set, so these two checks sit right beside the ends.
    EXPECT_LT(Random::unitFromBits(0xfffffeffu), 1.0f);
    EXPECT_GT(Random::unitFromBits(0x100u), 0.0f);
}

TEST(RandomTest, UnitValueStaysInsideAndSpreads) {
    Random random(1);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // With 100000 even draws, about 100 should land in the lowest thousandth and as many in the
    // highest.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// The expected ends are kept apart from lo and hi because the bounds may be given in reverse:
// range(9, 2) must cover 2 to 9.
struct IntRangeCase {
    int lo, hi, expectedLowest, expectedHighest;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in its output.
void PrintTo(const IntRangeCase& c, std::ostream* out) {
    *out << "{range(" << c.lo << ", " << c.hi << ") covers " << c.expectedLowest << " to "
         << c.expectedHighest << "}";
}

class RandomIntRangeTest : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, ReachesBothBoundsAndNeverLeaves) {
    const IntRangeCase c = GetParam();
    Random random(77);
    // Starting at the opposite limits lets the first draw replace both values.
    int lowest = INT_MAX, highest = INT_MIN;
    for (int i = 0; i < 20000; ++i) {
        const int v = random.range(c.lo, c.hi);
        ASSERT_GE(v, c.expectedLowest);
        ASSERT_LE(v, c.expectedHighest);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // The widest case has ten values, so 20000 draws give each about 2000 chances to appear; an
    // excluded upper bound would show here.
    EXPECT_EQ(lowest, c.expectedLowest);
    EXPECT_EQ(highest, c.expectedHighest);
}

// The last two cases touch the limits of int, where working out hi + 1 or lo - 1 in int would
// overflow.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRangeTest,
                         testing::Values(IntRangeCase{0, 1, 0, 1}, IntRangeCase{0, 9, 0, 9},
                                         IntRangeCase{-3, 3, -3, 3}, IntRangeCase{5, 5, 5, 5},
                                         IntRangeCase{9, 2, 2, 9}, // swapped bounds
                                         IntRangeCase{INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX},
                                         IntRangeCase{INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 2}));

TEST(RandomTest, FullIntRangeCoversBothSigns) {
    Random random(5);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // This span holds 2^32 values, a count that wraps to 0 in 32 bits, so it cannot be handled
        // like a narrower one.
        const int v = random.range(INT_MIN, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

struct FloatRangeCase {
    float lo, hi;
};

void PrintTo(const FloatRangeCase& c, std::ostream* out) {
    *out << "{range(" << c.lo << ", " << c.hi << ")}";
}

class RandomFloatRangeTest : public testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRangeTest, StaysBetweenTheBounds) {
    const FloatRangeCase c = GetParam();
    // Sorted here because one case passes its bounds as 2 and -2.
    const float lowest = std::min(c.lo, c.hi), highest = std::max(c.lo, c.hi);
    Random random(3);
    float seenLow = highest, seenHigh = lowest;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.range(c.lo, c.hi);
        ASSERT_GE(v, lowest);
        ASSERT_LE(v, highest);
        seenLow = std::min(seenLow, v);
        seenHigh = std::max(seenHigh, v);
    }
    const float width = highest - lowest;
    // The draws must come within one hundredth of the width of each end, for example 1.5 for 50 to
    // 200. Equal bounds give a width of 0, which is why the comparison admits equality.
    EXPECT_LE(seenLow - lowest, width * 0.01f);
    EXPECT_LE(highest - seenHigh, width * 0.01f);
}

// From -3e38 to 3e38 the difference is 6e38, beyond the float maximum of about 3.4e38, so a plain
// lo + (hi - lo) * t would become infinite and leave the bounds.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomFloatRangeTest,
                         testing::Values(FloatRangeCase{50, 200}, FloatRangeCase{-1, 1},
                                         FloatRangeCase{2, -2}, FloatRangeCase{-3e38f, 3e38f},
                                         FloatRangeCase{0.1f, 0.1f}));

TEST(RandomTest, EqualFloatBoundsGiveThatValue) {
    Random random(8);
    EXPECT_EQ(random.range(4.25f, 4.25f), 4.25f);
}

// Chi-square over equal-width bins with a loose bound: far above the 0.1% critical value of
// about 28 for nine degrees of freedom, so only a real bias fails it.
double chiSquare(const std::vector<int>& counts, int draws) {
    // The cast keeps this from being an integer division. With 100000 draws in 10 bins it is
    // 10000, and a bin holding 10100 adds 100 * 100 / 10000 = 1 to the sum.
    const double expected = static_cast<double>(draws) / counts.size();
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(RandomTest, IntegersAreRoughlyUniform) {
    Random random(12345);
    constexpr int draws = 100000;
    std::vector<int> counts(10, 0);
    for (int i = 0; i < draws; ++i)
        ++counts[random.range(0, 9)];
    EXPECT_LT(chiSquare(counts, draws), 40.0);
}

TEST(RandomTest, UnitValuesAreRoughlyUniform) {
    Random random(54321);
    constexpr int draws = 100000;
    std::vector<int> counts(10, 0);
    // value() can return exactly 1, which would give index 10, one past the last bin; the min puts
    // it in bin 9.
    for (int i = 0; i < draws; ++i)
        ++counts[std::min(9, static_cast<int>(random.value() * 10))];
    EXPECT_LT(chiSquare(counts, draws), 40.0);
}

TEST(RandomTest, WideSpanIsUnbiased) {
    // A span of 3 * 2^30 values: plain modulo of the raw bits would give the lowest third
    // twice the chance of each of the others.
    Random random(99);
    constexpr int draws = 90000;
    // Held in 64 bits because 3 * 2^30 is 3221225472, more than an int can hold.
    constexpr std::int64_t third = std::int64_t{1} << 30;
    std::vector<int> counts(3, 0);
    for (int i = 0; i < draws; ++i) {
        const std::int64_t v = random.range(INT_MIN, static_cast<int>(INT_MIN + 3 * third - 1));
        // v is 64 bits wide, so subtracting INT_MIN cannot overflow: a draw of 0 gives 2^31 / 2^30
        // = 2, the last third.
        ++counts[static_cast<size_t>((v - INT_MIN) / third)];
    }
    // A plain modulo would fill the bins with about 45000, 22500 and 22500 against an expected
    // 30000, a sum near 11250.
    EXPECT_LT(chiSquare(counts, draws), 25.0);
}

} // namespace
} // namespace lt
