#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lt {
class Collider;
class Entity;
class Random;
} // namespace lt

// The game's fixed timers and rewards, the upgrade value and price curves, the chance
// test, the countdown texts and the nearest-target search.
class Common {
public:
    Common() = delete;

    static constexpr float COUNT_DOWN_TIMER = 900;
    static constexpr float CLAIM_TIMER = 1800;
    static constexpr float CLAIM_GOLD = 500;
    static constexpr float CLAIM_GEMS = 5;
    static constexpr float REWARD_TIMER = 1800;

    // n × (n + 1) / 2, held at the int32 bounds.
    static int32_t SumSequence(int32_t n);

    // Attack curves: each level L adds levelUpBase + L × levelUpMulti.
    static double CalTurretAttackValue(double startValue, double levelUpBase, int32_t currentLv,
                                       double levelUpMulti);
    static int32_t CalTurretAttackPrice(int32_t startPrice, int32_t levelUpBasePrice, int32_t currentLv,
                                        int32_t levelUpMultiPrice);
    // Health curves (also resources and satellites): each level L adds levelUpBase + (L − 1) × levelUpMulti.
    static double CalTurretHpValue(double startValue, double levelUpBase, int32_t currentLv,
                                   double levelUpMulti);
    static int32_t CalTurretHpPrice(int32_t startPrice, int32_t levelUpBasePrice, int32_t currentLv,
                                    int32_t levelUpMultiPrice);

    // An upgrade value as a whole count: to single precision, nearest integer with halves
    // to even, held at the int32 bounds (NaN gives 0).
    static int32_t RoundHalfEven(double value);

    // True when a uniform draw from [0, 1] is at most rate: 1 or more always, below 0 never.
    static bool IsRate(float rate, lt::Random& random);

    // "2m 5s" for 125.7 s.
    static std::string ConvertTimer(float timer);
    // "1h 2m" for 3725 s.
    static std::string ConvertTimerHour(float timer);

    // The entity of the collider nearest to centerPoint in the plane; on a tie the earlier
    // collider wins. Null for an empty list.
    static lt::Entity* FindNearestObject(const std::vector<lt::Collider*>& objArr,
                                         const lt::Entity& centerPoint);

private:
    static double CurveValue(double startValue, double levelUpBase, int32_t currentLv, int64_t steps,
                             double levelUpMulti);
    static int32_t CurvePrice(int32_t startPrice, int32_t levelUpBasePrice, int32_t currentLv, int64_t steps,
                              int32_t levelUpMultiPrice);
    static int64_t Triangle(int64_t n) { return n * (n + 1) / 2; }
    static int32_t FloorToInt(float value);
};
