#include "platform/base/PortableMath.h"

#include <array>

namespace lt {

namespace {

constexpr double pi = 3.14159265358979323846;
// Pi / 2 as a double of 33 bits, whose multiples by whole numbers are exact, and the rest.
constexpr double halfPiHigh = 1.57079632673412561417e+00;
constexpr double halfPiLow = 6.07710050650619224932e-11;

// An angle as a number of quarter turns and what is left, within [-pi/4, pi/4].
struct QuarterTurns {
    int quarters;
    double rest;
};

QuarterTurns Reduce(float radians) {
    const double turns = std::floor(radians * (2 / pi) + 0.5);
    const double rest = (radians - turns * halfPiHigh) - turns * halfPiLow;
    return {static_cast<int>(std::fmod(turns, 4.0) + 4) % 4, rest};
}

// Taylor series within a quarter turn, each far past a float's precision (the next terms are
// below 1e-17), highest power first.
constexpr std::array<double, 9> sineTerms{1.0 / 355687428096000,
                                          -1.0 / 1307674368000,
                                          1.0 / 6227020800,
                                          -1.0 / 39916800,
                                          1.0 / 362880,
                                          -1.0 / 5040,
                                          1.0 / 120,
                                          -1.0 / 6,
                                          1.0};
constexpr std::array<double, 9> cosineTerms{1.0 / 20922789888000,
                                            -1.0 / 87178291200,
                                            1.0 / 479001600,
                                            -1.0 / 3628800,
                                            1.0 / 40320,
                                            -1.0 / 720,
                                            1.0 / 24,
                                            -1.0 / 2,
                                            1.0};
// The series of atan, within tan(pi/16).
constexpr std::array<double, 13> arcTangentTerms{1.0 / 25,  -1.0 / 23, 1.0 / 21,  -1.0 / 19, 1.0 / 17,
                                                 -1.0 / 15, 1.0 / 13,  -1.0 / 11, 1.0 / 9,   -1.0 / 7,
                                                 1.0 / 5,   -1.0 / 3,  1.0};

// The polynomial in x squared with the given terms, highest power first.
template <std::size_t count> double InSquares(const std::array<double, count>& terms, double x) {
    const double square = x * x;
    double sum = 0;
    for (double term : terms)
        sum = sum * square + term;
    return sum;
}

double SineNear(double x) {
    return InSquares(sineTerms, x) * x;
}

double CosineNear(double x) {
    return InSquares(cosineTerms, x);
}

double SineOf(QuarterTurns angle) {
    switch (angle.quarters) {
    case 0:
        return SineNear(angle.rest);
    case 1:
        return CosineNear(angle.rest);
    case 2:
        return -SineNear(angle.rest);
    default:
        return -CosineNear(angle.rest);
    }
}

// atan of t in [0, 1]: above tan(pi/8) it is pi/4 plus the atan of (t - 1) / (t + 1); then
// halving the angle once leaves |t| <= 0.2, where the series is short.
double ArcTangentOfFraction(double t) {
    constexpr double tanEighthTurn = 0.41421356237309504880;
    double base = 0;
    if (t > tanEighthTurn) {
        base = pi / 4;
        t = (t - 1) / (t + 1);
    }
    const double half = t / (1 + std::sqrt(1 + t * t));
    return base + 2 * half * InSquares(arcTangentTerms, half);
}

} // namespace

float sine(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(SineOf(Reduce(radians)));
}

float cosine(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    QuarterTurns angle = Reduce(radians);
    angle.quarters = (angle.quarters + 1) % 4; // cos a = sin(a + pi/2)
    return static_cast<float>(SineOf(angle));
}

float arcTangent2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
    const double across = std::fabs(static_cast<double>(x)), up = std::fabs(static_cast<double>(y));
    double angle;
    if (up == 0)
        angle = 0;
    else if (std::isinf(up) && std::isinf(across))
        angle = pi / 4;
    else if (up <= across)
        angle = ArcTangentOfFraction(up / across);
    else
        angle = pi / 2 - ArcTangentOfFraction(across / up);
    if (std::signbit(x)) angle = pi - angle;
    return static_cast<float>(std::signbit(y) ? -angle : angle);
}

} // namespace lt
