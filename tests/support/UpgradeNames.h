/*
 * Holds the upgrade names of four categories as ordered lists, where a name's position is its
 * meaning. The lists are inline constants, so every source that includes them shares one copy.
 */
#pragma once

#include <string>
#include <vector>

// The upgrades of each category in the order the battle reads them by index (ATK[12] is
// "RANGER_BONUS"): the shipped configuration must keep it, and test content follows it.
namespace battle_test {

// Indices run from 0 to 18. Inserting a name before "STUN_CHANCE" would move it from 13 to 14 and
// shift everything after it, so the order may change only together with the code that reads by
// index.
inline const std::vector<std::string> atkNames{"ATK",
                                               "ATK_RANGE",
                                               "ATK_SPEED",
                                               "DOUBLE_SHOT_CHANCE",
                                               "DOUBLE_SHOT_PER",
                                               "MULTI_SHOT_CHANCE",
                                               "MULTI_SHOT_TARGET",
                                               "CRIT_CHANCE",
                                               "CRIT_PER",
                                               "BOUNCE_CHANCE",
                                               "BOUNCE_PER",
                                               "BOUNCE_TARGET",
                                               "RANGER_BONUS",
                                               "STUN_CHANCE",
                                               "STUN_TIME",
                                               "SLOW_CHANCE",
                                               "SLOW_PER",
                                               "KNOCK_BACK_CHANCE",
                                               "DEAD_HIT_CHANCE"};
// Indices run from 0 to 8, with "SHIELD" at 7 and its "SHIELD_CD" at 8.
inline const std::vector<std::string> hpNames{
    "HP",        "REGEN",  "DAMAGE_RESISTANCE", "DODGE", "DAMAGE_RETURN_CHANCE", "DAMAGE_RETURN_PER",
    "LIFE_LEAK", "SHIELD", "SHIELD_CD"};
// Four entries, so the last valid index is 3.
inline const std::vector<std::string> coinNames{"GOLD_PER_WAVE", "COIN_PER_50_KILL", "GOLD_PER_100_KILL",
                                                "BOSS_GOLD"};
// Three entries, with the count first at index 0.
inline const std::vector<std::string> satelliteNames{"SATELLITE_COUNT", "SATELLITE_DAMAGE",
                                                     "SATELLITE_STUN_TIME"};

} // namespace battle_test
