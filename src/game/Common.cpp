/*
 * Works out upgrade values and prices, turns floating-point numbers into whole counts and times,
 * draws chances and finds the nearest target. The attack and health functions share CurveValue and
 * CurvePrice and differ in the step count they pass. Float-to-integer conversions go through
 * RoundHalfEven or FloorToInt, which deal with NaN and out-of-range input before casting, because
 * such a cast has no defined result.
 */
#include "game/Common.h"

#include "game/SafeInt.h"
#include "platform/core/Collider.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

#include <cmath>
#include <limits>

int32_t Common::SumSequence(int32_t n) {
    return SafeInt::Clamp(Triangle(n));
}

double Common::CalTurretAttackValue(double startValue, double levelUpBase, int32_t currentLv,
                                    double levelUpMulti) {
    // With start 10, base 2, multi 1 and level 3, Triangle(3) = 6, so the value is 10 + 3 × 2 + 6
    // × 1 = 22.
    return CurveValue(startValue, levelUpBase, currentLv, Triangle(currentLv), levelUpMulti);
}

int32_t Common::CalTurretAttackPrice(int32_t startPrice, int32_t levelUpBasePrice, int32_t currentLv,
                                     int32_t levelUpMultiPrice) {
    return CurvePrice(startPrice, levelUpBasePrice, currentLv, Triangle(currentLv), levelUpMultiPrice);
}

double Common::CalTurretHpValue(double startValue, double levelUpBase, int32_t currentLv,
                                double levelUpMulti) {
    // One level's step behind the attack curve: the same numbers use Triangle(2) = 3 and give 10 +
    // 6 + 3 = 19. Widening before the subtraction keeps the lowest int32 level from overflowing.
    return CurveValue(startValue, levelUpBase, currentLv, Triangle(int64_t{currentLv} - 1), levelUpMulti);
}

int32_t Common::CalTurretHpPrice(int32_t startPrice, int32_t levelUpBasePrice, int32_t currentLv,
                                 int32_t levelUpMultiPrice) {
    return CurvePrice(startPrice, levelUpBasePrice, currentLv, Triangle(int64_t{currentLv} - 1),
                      levelUpMultiPrice);
}

// The triangular count is exact in 64 bits, so no level overflows it.
double Common::CurveValue(double startValue, double levelUpBase, int32_t currentLv, int64_t steps,
                          double levelUpMulti) {
    if (currentLv == 0) return startValue;
    const double levelPart = static_cast<double>(currentLv) * levelUpBase;
    const double stepPart = static_cast<double>(steps) * levelUpMulti;
    return startValue + levelPart + stepPart;
}

int32_t Common::CurvePrice(int32_t startPrice, int32_t levelUpBasePrice, int32_t currentLv, int64_t steps,
                           int32_t levelUpMultiPrice) {
    if (currentLv == 0) return startPrice;
    const int32_t levelPart = SafeInt::Mul(levelUpBasePrice, currentLv);
    const int32_t stepPart = SafeInt::Mul(levelUpMultiPrice, steps);
    return SafeInt::Add(SafeInt::Add(startPrice, levelPart), stepPart);
}

int32_t Common::RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // A double beyond the float range cannot be narrowed with a defined result, so it goes
    // straight to the bound of its sign.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return value > 0 ? INT32_MAX : INT32_MIN;
    const float single = static_cast<float>(value);
    const float below = std::floor(single);
    const float fraction = single - below;
    float rounded = fraction > 0.5f ? below + 1 : below;
    // An exact half goes to the even neighbour: 2.5 has below 2 and stays 2, 3.5 becomes 4, and
    // -2.5 has below -3 and becomes -2.
    if (fraction == 0.5f) rounded = std::fmod(below, 2.0f) == 0 ? below : below + 1;
    // 2147483648 is 2^31, one above INT32_MAX, which a float cannot hold exactly; hence >= here
    // but < at the lower bound, where -2^31 itself fits.
    if (rounded >= 2147483648.0f) return INT32_MAX;
    if (rounded < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

bool Common::IsRate(float rate, lt::Random& random) {
    // The comparison includes equality, so rate 0 still succeeds on a draw of exactly 0.
    return random.value() <= rate;
}

int32_t Common::FloorToInt(float value) {
    if (std::isnan(value)) return 0;
    const float below = std::floor(value);
    if (below >= 2147483648.0f) return INT32_MAX;
    if (below < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(below);
}

std::string Common::ConvertTimer(float timer) {
    const int32_t minutes = FloorToInt(timer / 60.0f);
    const int32_t seconds = FloorToInt(timer - static_cast<float>(minutes) * 60.0f);
    return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

std::string Common::ConvertTimerHour(float timer) {
    const int32_t hours = FloorToInt(timer / 3600.0f);
    const int32_t minutes = FloorToInt((timer - static_cast<float>(hours) * 3600.0f) / 60.0f);
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

lt::Entity* Common::FindNearestObject(const std::vector<lt::Collider*>& objArr,
                                      const lt::Entity& centerPoint) {
    if (objArr.empty()) return nullptr;
    const lt::Vec3 centre = centerPoint.position();
    lt::Entity* nearest = &objArr.front()->entity();
    float best = nearest->position().planarDistance(centre);
    for (size_t i = 1; i < objArr.size(); ++i) {
        lt::Entity& candidate = objArr[i]->entity();
        const float distance = candidate.position().planarDistance(centre);
        if (distance < best) {
            nearest = &candidate;
            best = distance;
        }
    }
    return nearest;
}
