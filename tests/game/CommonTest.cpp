#include "game/Common.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
enum class Curve { ATTACK, HP };

struct ValueCase {
    Curve curve;
    int32_t level;
    double expected;
};

class CurveValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(CurveValueTest, FollowsTheTriangularSteps) {
    const ValueCase c = GetParam();
    const double value = c.curve == Curve::ATTACK ? Common::CalTurretAttackValue(10, 2, c.level, 1)
                                                  : Common::CalTurretHpValue(10, 2, c.level, 1);
    EXPECT_DOUBLE_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedExample, CurveValueTest,
                         testing::Values(ValueCase{Curve::ATTACK, 0, 10}, ValueCase{Curve::ATTACK, 1, 13},
                                         ValueCase{Curve::ATTACK, 2, 17}, ValueCase{Curve::ATTACK, 3, 22},
                                         ValueCase{Curve::HP, 0, 10}, ValueCase{Curve::HP, 1, 12},
                                         ValueCase{Curve::HP, 2, 15}, ValueCase{Curve::HP, 3, 19}));

TEST(CommonTest, PricesFollowTheirOwnTriangles) {
    EXPECT_EQ(Common::CalTurretAttackPrice(100, 10, 3, 5), 160);
    EXPECT_EQ(Common::CalTurretHpPrice(100, 10, 3, 5), 145);
    EXPECT_EQ(Common::CalTurretAttackPrice(100, 10, 0, 5), 100);
    EXPECT_EQ(Common::CalTurretHpPrice(100, 10, 1, 5), 110);
}

TEST(CommonTest, PricesStopAtTheInt32BoundAtHighLevels) {
    // From level 65536 on the triangular count itself no longer fits 32 bits.
    EXPECT_EQ(Common::CalTurretAttackPrice(100, 10, 20'000, 20), INT32_MAX);
    EXPECT_EQ(Common::CalTurretAttackPrice(0, 0, 65'536, 1), INT32_MAX);
    EXPECT_EQ(Common::CalTurretHpPrice(0, 0, INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(Common::CalTurretAttackPrice(0, 0, 65'535, 1), 2'147'450'880);
    EXPECT_EQ(Common::CalTurretAttackPrice(INT32_MAX, 1, 1, 0), INT32_MAX);
}

TEST(CommonTest, ValuesStayExactPastTheInt32Triangle) {
    EXPECT_DOUBLE_EQ(Common::CalTurretAttackValue(0, 0, 100'000, 1), 5'000'050'000.0);
    EXPECT_DOUBLE_EQ(Common::CalTurretHpValue(0, 0, 100'000, 1), 4'999'950'000.0);
}

TEST(CommonTest, SumSequenceSaturates) {
    EXPECT_EQ(Common::SumSequence(4), 10);
    EXPECT_EQ(Common::SumSequence(0), 0);
    EXPECT_EQ(Common::SumSequence(65'535), 2'147'450'880);
    EXPECT_EQ(Common::SumSequence(65'536), INT32_MAX);
}

struct RoundCase {
    double value;
    int32_t expected;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsInSinglePrecisionWithHalvesToEven) {
    EXPECT_EQ(Common::RoundHalfEven(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{-3.5, -4}, RoundCase{0.5, 0}, RoundCase{99.5, 100},
                                         RoundCase{100.5, 100}, RoundCase{2.6, 3}, RoundCase{-0.4, 0},
                                         // Closer to 2 in double, but exactly 2.5 once in single precision.
                                         RoundCase{2.49999999999, 2}, RoundCase{3.49999999999, 4},
                                         RoundCase{1e20, INT32_MAX}, RoundCase{-1e20, INT32_MIN},
                                         RoundCase{1e300, INT32_MAX}, RoundCase{-1e300, INT32_MIN},
                                         RoundCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// A draw that is always the same value, so the comparison itself is what is tested.
struct FixedDraw {
    float draw;
    float value() const { return draw; }
};

struct RateCase {
    float rate;
    float draw;
    bool expected;
};

class IsRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(IsRateTest, SucceedsWhenTheDrawIsAtMostTheRate) {
    FixedDraw random{GetParam().draw};
    EXPECT_EQ(Common::IsRate(GetParam().rate, random), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, IsRateTest,
                         testing::Values(RateCase{0, 0, true}, RateCase{0, 1e-7f, false},
                                         RateCase{1, 1, true}, RateCase{1, 0, true},
                                         RateCase{0.5f, 0.5f, true}, RateCase{0.5f, 0.5001f, false},
                                         RateCase{2, 1, true}, RateCase{-0.1f, 0, false},
                                         RateCase{-1, 0, false}));

struct TimerCase {
    float seconds;
    const char* text;
};

class ConvertTimerTest : public testing::TestWithParam<TimerCase> {};

TEST_P(ConvertTimerTest, WritesMinutesAndSeconds) {
    EXPECT_EQ(Common::ConvertTimer(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertTimerTest,
                         testing::Values(TimerCase{125.7f, "2m 5s"}, TimerCase{59.9f, "0m 59s"},
                                         TimerCase{1800, "30m 0s"}, TimerCase{0, "0m 0s"},
                                         TimerCase{900, "15m 0s"}, TimerCase{60, "1m 0s"}));

TEST(CommonTest, ConvertTimerHourWritesHoursAndMinutes) {
    EXPECT_EQ(Common::ConvertTimerHour(3725), "1h 2m");
    EXPECT_EQ(Common::ConvertTimerHour(0), "0h 0m");
    EXPECT_EQ(Common::ConvertTimerHour(3599.9f), "0h 59m");
    EXPECT_EQ(Common::ConvertTimerHour(7200), "2h 0m");
}

TEST(CommonTest, TimerTextsSurviveNumbersOutsideInt32) {
    EXPECT_EQ(Common::ConvertTimer(std::numeric_limits<float>::quiet_NaN()), "0m 0s");
    EXPECT_EQ(Common::ConvertTimerHour(1e30f), "2147483647h 2147483647m");
    EXPECT_EQ(Common::ConvertTimer(-1e30f), "-2147483648m -2147483648s");
}
} // namespace
