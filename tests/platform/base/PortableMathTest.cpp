/*
 * Holds the portable float functions to the strictest standard: the result must be the float
 * nearest the true value. Lengths are checked with exact double arithmetic, while sine, cosine and
 * arc tangent are compared with the double functions of the standard library through IsNearest.
 * Large runs of pseudo-random input come from fixed seeds, so a failure repeats, and separate
 * tests cover zeros, infinities, NaN and extreme sizes.
 */
#include "platform/base/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float pi = 3.14159265358979323846f;

// Whether length is the float nearest the true length of (x, y), told exactly: for x and y of
// like size the squares and their sum are exact in double, and so are the squares of the
// midpoints between length and its neighbours.
bool IsNearestLength(float x, float y, float length) {
    const double squares = static_cast<double>(x) * x + static_cast<double>(y) * y;
    // The midpoints to the neighbouring floats bound the values that round to length. Comparing
    // squares avoids a square root, which would bring in rounding of its own.
    const double below = (static_cast<double>(length) + std::nextafter(length, 0.0f)) / 2;
    const double above = (static_cast<double>(length) + std::nextafter(length, 1e30f)) / 2;
    return below * below <= squares && squares <= above * above;
}

// Whether a float is the one nearest a value the double functions tell, where that value is not so
// near a tie between two floats that the double's own last bits decide.
::testing::AssertionResult IsNearest(float got, double value) {
    const float nearest = static_cast<float>(value);
    // The neighbour on the side where value lies, so that tie is the midpoint at which rounding
    // would switch to the other float.
    const double other = std::nextafter(nearest, value > nearest ? infinity : -infinity);
    const double tie = (static_cast<double>(nearest) + other) / 2;
    // This close to the midpoint the reference cannot tell which float is right, so the result
    // passes without being compared.
    if (std::fabs(value - tie) < 1e-14 * std::fabs(value)) return ::testing::AssertionSuccess();
    // Zeros of either sign compare equal here, and NaN equals nothing, so tests that care about
    // those check them separately.
    if (got == nearest) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " where " << nearest << " is nearest";
}

// A draw from 0 to 2000000 is mapped onto the range: 0 gives -size, 1000000 gives 0 and 2000000
// gives size.
class Numbers {
public:
    // Uniform in [-size, size], from the bits of a fixed sequence.
    float within(float size) { return (static_cast<float>(numbers_() % 2000001) / 1000000.0f - 1.0f) * size; }

private:
    // The standard fixes this engine's output for a given seed, so the same numbers come on every
    // platform.
    std::mt19937 numbers_{7};
};

TEST(PortableMathTest, PlanarLengthIsTheNearestFloat) {
    std::mt19937 numbers(7);
    // Sizes run from 300 to about 500 with either sign. That keeps x and y of like size, which the
    // exact check in IsNearestLength depends on.
    const auto coordinate = [&numbers] {
        const float size = 300.0f + static_cast<float>(numbers() % 2000000) * 0.0001f;
        return numbers() % 2 ? size : -size;
    };
    for (int pair = 0; pair < 100000; ++pair) {
        const float x = coordinate(), y = coordinate();
        ASSERT_TRUE(IsNearestLength(x, y, lt::planarLength(x, y))) << x << ", " << y;
    }
}

TEST(PortableMathTest, PlanarLengthOfTheEdges) {
    EXPECT_EQ(lt::planarLength(3, -4), 5.0f);
    EXPECT_EQ(lt::planarLength(0, 0), 0.0f);
    // The true length is about 4.24e38, above the largest float of about 3.4e38.
    EXPECT_EQ(lt::planarLength(3e38f, 3e38f), infinity);
    EXPECT_EQ(lt::planarLength(-1e-40f, 0), 1e-40f);
    // An infinite side makes the length infinite even when the other is NaN, the same rule as
    // std::hypot; with a finite side NaN wins.
    EXPECT_EQ(lt::planarLength(nan, -infinity), infinity);
    EXPECT_TRUE(std::isnan(lt::planarLength(nan, 1)));
}

struct Turning {
    const char* name;
    std::function<float(float)> portable;
    std::function<double(double)> exact;
};

void PrintTo(const Turning& c, std::ostream* out) {
    *out << c.name;
}

class TurningTest : public ::testing::TestWithParam<Turning> {};

// Every quarter turn, far out and close to zero.
TEST_P(TurningTest, IsTheNearestFloat) {
    Numbers numbers;
    // The sizes matter: 1000 radians is over 600 quarter turns, which tests the reduction of the
    // angle, while 0.001 stays close to zero.
    for (float size : {0.001f, 1.0f, 7.0f, 1000.0f})
        for (int angle = 0; angle < 50000; ++angle) {
            const float radians = numbers.within(size);
            ASSERT_TRUE(IsNearest(GetParam().portable(radians), GetParam().exact(radians))) << radians;
        }
}

TEST_P(TurningTest, OfTheEdges) {
    // The float pi is not exactly half a turn, so its sine is a tiny nonzero number. Both
    // functions get the same float, so the reference has that offset too.
    for (float radians : {0.0f, -0.0f, pi / 2, pi, -pi / 4, 3 * pi / 4, 1e-30f, 1e6f})
        EXPECT_TRUE(IsNearest(GetParam().portable(radians), GetParam().exact(radians))) << radians;
    EXPECT_TRUE(std::isnan(GetParam().portable(infinity)));
    EXPECT_TRUE(std::isnan(GetParam().portable(nan)));
}

INSTANTIATE_TEST_SUITE_P(Functions, TurningTest,
                         ::testing::Values(Turning{"Sine", lt::sine, [](double x) { return std::sin(x); }},
                                           Turning{"Cosine", lt::cosine,
                                                   [](double x) { return std::cos(x); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortableMathTest, ArcTangent2IsTheNearestFloatInEveryQuadrant) {
    Numbers numbers;
    for (float size : {0.01f, 1.0f, 4000.0f})
        for (int pair = 0; pair < 100000; ++pair) {
            const float y = numbers.within(size), x = numbers.within(size);
            ASSERT_TRUE(IsNearest(lt::arcTangent2(y, x), std::atan2(static_cast<double>(y), x)))
                << y << ", " << x;
        }
}

TEST(PortableMathTest, ArcTangent2OfTheEdges) {
    struct Case {
        float y, x;
    };
    // The sign of a zero y matters: (0, -1) gives pi and (-0, -1) gives -pi. In the rows with 1e30
    // and 1e-30 the quotient of the two does not fit in a float, being 1e60 one way and 1e-60 the
    // other.
    for (Case c : {Case{0, 1},
                   {-0.0f, 1},
                   {0, -1},
                   {-0.0f, -1},
                   {0, 0},
                   {-0.0f, -0.0f},
                   {1, 0},
                   {-1, 0},
                   {infinity, 1},
                   {1, -infinity},
                   {infinity, infinity},
                   {-infinity, -infinity},
                   {1e30f, 1e-30f},
                   {-1e-30f, -1e30f},
                   {1, 1},
                   {-2, 2}})
        EXPECT_TRUE(IsNearest(lt::arcTangent2(c.y, c.x), std::atan2(static_cast<double>(c.y), c.x)))
            << c.y << ", " << c.x;
    // IsNearest accepts either zero, so the sign of the result is checked here.
    EXPECT_TRUE(std::signbit(lt::arcTangent2(-0.0f, 1)));
    EXPECT_TRUE(std::isnan(lt::arcTangent2(nan, 1)));
    EXPECT_TRUE(std::isnan(lt::arcTangent2(1, nan)));
}

} // namespace
