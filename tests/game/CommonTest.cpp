/*
 * Pins the game's shared arithmetic with worked numbers: upgrade curves and prices, rounding,
 * chance rolls, timer texts and the search for the nearest collider. Upgrade values and prices
 * grow by triangular sums; prices stop at INT32_MAX, while values stay exact as doubles. Table
 * tests feed the rows of a value list to one TEST_P body, and the PrintTo overload beside the row
 * type lets GoogleTest show the failing row in readable form. The collider tests build a fresh
 * scene for each test; the others need nothing beyond a seeded generator.
 */
#include "game/Common.h"

#include "platform/core/Collider.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>

namespace {
enum class Curve { ATTACK, HP };

struct ValueCase {
    Curve curve;
    int32_t level;
    double expected;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << "{" << (c.curve == Curve::ATTACK ? "attack" : "hp") << ", level " << c.level << "}";
}

class CurveValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(CurveValueTest, FollowsTheTriangularSteps) {
    const ValueCase c = GetParam();
    const double value = c.curve == Curve::ATTACK ? Common::CalTurretAttackValue(10, 2, c.level, 1)
                                                  : Common::CalTurretHpValue(10, 2, c.level, 1);
    EXPECT_DOUBLE_EQ(value, c.expected);
}

// With start 10, base 2 and multiplier 1, attack adds base times level plus the sum 1..level, so
// level 3 gives 10 + 6 + 6 = 22. The hp curve sums only up to level - 1, so level 3 gives 10 + 6 +
// 3 = 19.
INSTANTIATE_TEST_SUITE_P(WorkedExample, CurveValueTest,
                         testing::Values(ValueCase{Curve::ATTACK, 0, 10}, ValueCase{Curve::ATTACK, 1, 13},
                                         ValueCase{Curve::ATTACK, 2, 17}, ValueCase{Curve::ATTACK, 3, 22},
                                         ValueCase{Curve::HP, 0, 10}, ValueCase{Curve::HP, 1, 12},
                                         ValueCase{Curve::HP, 2, 15}, ValueCase{Curve::HP, 3, 19}));

TEST(CommonTest, PricesFollowTheirOwnTriangles) {
    // Attack at level 3 is 100 + 3 * 10 + 6 * 5 = 160. The hp price sums one step less, 100 + 30 +
    // 3 * 5 = 145, so its multiplier has no effect before level 2.
    EXPECT_EQ(Common::CalTurretAttackPrice(100, 10, 3, 5), 160);
    EXPECT_EQ(Common::CalTurretHpPrice(100, 10, 3, 5), 145);
    EXPECT_EQ(Common::CalTurretAttackPrice(100, 10, 0, 5), 100);
    EXPECT_EQ(Common::CalTurretHpPrice(100, 10, 1, 5), 110);
}

TEST(CommonTest, PricesStopAtTheInt32BoundAtHighLevels) {
    // From level 65536 on the triangular count itself no longer fits 32 bits.
    EXPECT_EQ(Common::CalTurretAttackPrice(100, 10, 20'000, 20), INT32_MAX);
    // 65536 * 65537 / 2 is 2147516416, just above INT32_MAX, while level 65535 gives 2147450880
    // and still fits.
    EXPECT_EQ(Common::CalTurretAttackPrice(0, 0, 65'536, 1), INT32_MAX);
    EXPECT_EQ(Common::CalTurretHpPrice(0, 0, INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(Common::CalTurretAttackPrice(0, 0, 65'535, 1), 2'147'450'880);
    // The multiplier is 0, so the triangle adds nothing: the start price plus one base step
    // overflows by itself, and the final sum has to be bounded too.
    EXPECT_EQ(Common::CalTurretAttackPrice(INT32_MAX, 1, 1, 0), INT32_MAX);
}

TEST(CommonTest, ValuesStayExactPastTheInt32Triangle) {
    // A value built on the saturating SumSequence would stick at 2147483647 here. The attack
    // triangle is 100000 * 100001 / 2, the hp one 99999 * 100000 / 2.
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

// Digits enough to tell 2.49999999999 from 2.5.
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << "{" << std::setprecision(12) << c.value << " rounds to " << c.expected << "}";
}

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsInSinglePrecisionWithHalvesToEven) {
    EXPECT_EQ(Common::RoundHalfEven(GetParam().value), GetParam().expected);
}

// Of the two near-halves, 3.49999999999 is the row that proves the single-precision step: rounded
// as a double it would give 3, but as a float it is 3.5 and goes to the even 4. Results outside
// int32_t clamp to the nearer bound, and NaN becomes 0.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{-3.5, -4}, RoundCase{0.5, 0}, RoundCase{99.5, 100},
                                         RoundCase{100.5, 100}, RoundCase{2.6, 3}, RoundCase{-0.4, 0},
                                         // Closer to 2 in double, but exactly 2.5 once in single precision.
                                         RoundCase{2.49999999999, 2}, RoundCase{3.49999999999, 4},
                                         RoundCase{1e20, INT32_MAX}, RoundCase{-1e20, INT32_MIN},
                                         RoundCase{1e300, INT32_MAX}, RoundCase{-1e300, INT32_MIN},
                                         RoundCase{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST(CommonTest, IsRateSucceedsWhenTheDrawIsAtMostTheRate) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        // The first draw of a seed serves as the exact boundary rate. Two more generators with the
        // same seed repeat that draw, one for each call, since a roll advances its generator.
        const float draw = lt::Random(seed).value();
        lt::Random same(seed), again(seed);
        EXPECT_TRUE(Common::IsRate(draw, same)) << seed;
        // The closest float below the draw must already fail, so the two checks together fix the
        // comparison as "at most", with no slack.
        EXPECT_FALSE(Common::IsRate(std::nextafter(draw, -1.0f), again)) << seed;
    }
}

struct RateCase {
    float rate;
    int expectedOfTenThousand;
    int tolerance;
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << "{rate " << c.rate << ", " << c.expectedOfTenThousand << " of 10000}";
}

class IsRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(IsRateTest, HoldsAsOftenAsTheRateSays) {
    // The fixed seed makes the hit count repeatable, so a row passes or fails the same way on each
    // run.
    lt::Random random(42);
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += Common::IsRate(GetParam().rate, random);
    EXPECT_NEAR(hits, GetParam().expectedOfTenThousand, GetParam().tolerance);
}

// Rates at or beyond the ends allow no deviation. For 0.25 the standard deviation over 10000 rolls
// is about 43, so 150 leaves roughly three and a half of them.
INSTANTIATE_TEST_SUITE_P(Rates, IsRateTest,
                         testing::Values(RateCase{1, 10000, 0}, RateCase{2, 10000, 0}, RateCase{0, 0, 0},
                                         RateCase{-0.1f, 0, 0}, RateCase{-1, 0, 0},
                                         RateCase{0.25f, 2500, 150}));

struct TimerCase {
    float seconds;
    const char* text;
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << "{" << c.seconds << " s as " << c.text << "}";
}

class ConvertTimerTest : public testing::TestWithParam<TimerCase> {};

TEST_P(ConvertTimerTest, WritesMinutesAndSeconds) {
    EXPECT_EQ(Common::ConvertTimer(GetParam().seconds), GetParam().text);
}

// Fractions are cut, not rounded: 125.7 becomes 125, which is 2 * 60 + 5, and 59.9 stays at 59
// seconds instead of turning into a minute.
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
    // Each part is clamped by itself, so the minutes also show the int32_t maximum instead of a
    // remainder below 60. NaN counts as zero.
    EXPECT_EQ(Common::ConvertTimerHour(1e30f), "2147483647h 2147483647m");
    EXPECT_EQ(Common::ConvertTimer(-1e30f), "-2147483648m -2147483648s");
}
// Colliders placed at the given points around a centre at (1, 1), in list order.
class NearestObjectTest : public testing::Test {
protected:
    // Has to be declared before centre, which is created from it during member initialisation.
    lt::Scene scene{lt::Services{}};
    lt::Entity& centre = scene.createEntity("centre");
    std::vector<lt::Collider*> colliders;

    void SetUp() override { centre.setPosition({1, 1, 0}); }
    // Names continue from the current list size, and the order of the points becomes the index
    // that EntityOf takes.
    void Place(std::initializer_list<lt::Vec3> points) {
        for (const lt::Vec3& point : points) {
            lt::Entity& entity = scene.createEntity("enemy" + std::to_string(colliders.size()));
            entity.setPosition(point);
            colliders.push_back(&entity.addComponent<lt::CircleCollider>());
        }
    }
    lt::Entity* EntityOf(size_t index) const { return &colliders[index]->entity(); }
};

TEST_F(NearestObjectTest, TiesKeepTheEarlierCollider) {
    // The distances from (1, 1) are 3, 1 and 1, so the later equal one must not replace index 1.
    Place({{4, 1, 0}, {1, 2, 0}, {0, 1, 0}});
    EXPECT_EQ(Common::FindNearestObject(colliders, centre), EntityOf(1));
}

TEST_F(NearestObjectTest, MeasuresInThePlaneOnly) {
    // In the plane the distances are 2, 1.5 and 1.9. If z counted, the depth of -50 would put
    // index 1 last and index 0 would win.
    Place({{1, 3, 0}, {1, 2.5f, -50}, {2.9f, 1, 9}});
    EXPECT_EQ(Common::FindNearestObject(colliders, centre), EntityOf(1));
}

TEST_F(NearestObjectTest, FindsALaterNearerOne) {
    Place({{6, 6, 0}, {3, 3, 0}, {1.5f, 0.5f, 0}, {2, 2, 0}});
    EXPECT_EQ(Common::FindNearestObject(colliders, centre), EntityOf(2));
}

TEST_F(NearestObjectTest, SingleColliderIsTheNearest) {
    Place({{-7, 3, 0}});
    EXPECT_EQ(Common::FindNearestObject(colliders, centre), EntityOf(0));
}

TEST_F(NearestObjectTest, EmptyListFindsNothing) {
    EXPECT_EQ(Common::FindNearestObject(colliders, centre), nullptr);
}
} // namespace
