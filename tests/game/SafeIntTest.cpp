/*
 * Checks 32-bit addition, subtraction and multiplication that stop at the bounds of the range,
 * also for factors wider than 32 bits.
 */
#include "game/SafeInt.h"

#include <gtest/gtest.h>

namespace {
constexpr int32_t kMax = INT32_MAX;
constexpr int32_t kMin = INT32_MIN;

TEST(SafeIntTest, ExactInsideTheRange) {
    EXPECT_EQ(SafeInt::Add(2'000'000'000, 147'483'647), kMax);
    EXPECT_EQ(SafeInt::Sub(-2'000'000'000, 147'483'648), kMin);
    // The product lies 41,708 above the lower bound, so it has to come out exact.
    EXPECT_EQ(SafeInt::Mul(46'341, -46'340), -2'147'441'940);
    EXPECT_EQ(SafeInt::Add(-5, 3), -2);
}

TEST(SafeIntTest, StopsAtTheBoundsInsteadOfWrapping) {
    EXPECT_EQ(SafeInt::Add(kMax, 1), kMax);
    EXPECT_EQ(SafeInt::Add(kMin, -1), kMin);
    EXPECT_EQ(SafeInt::Sub(kMin, 1), kMin);
    EXPECT_EQ(SafeInt::Sub(0, kMin), kMax);
    // 65,536 squared is 2^32, which wrapping to 32 bits would turn into 0.
    EXPECT_EQ(SafeInt::Mul(65'536, 65'536), kMax);
    EXPECT_EQ(SafeInt::Mul(-65'536, 65'536), kMin);
    EXPECT_EQ(SafeInt::Mul(kMin, -1), kMax);
}

TEST(SafeIntTest, WideFactorsSaturateByTheirSign) {
    // This product does not fit 64 bits either, so a range check made after a plain 64-bit
    // multiplication would come too late.
    EXPECT_EQ(SafeInt::Mul(3, INT64_MAX / 2), kMax);
    EXPECT_EQ(SafeInt::Mul(-3, INT64_MAX / 2), kMin);
    EXPECT_EQ(SafeInt::Mul(INT64_MIN, INT64_MIN), kMax);
    EXPECT_EQ(SafeInt::Mul(0, INT64_MAX), 0);
}
} // namespace
