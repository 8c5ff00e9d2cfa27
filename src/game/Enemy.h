#pragma once

#include <cstdint>
#include <string>

// One enemy kind: base stats at wave 0 and what a kill pays.
struct Enemy {
    enum class AttackType { MELEE = 0, RANGE = 1 };

    std::string enemyName;
    AttackType atkType = AttackType::MELEE;
    float atk = 0;
    float hp = 0;
    float moveSpeed = 0;
    float atkSpeed = 0;
    float atkRange = 0;
    int32_t baseKillCoin = 0;
    int32_t killGold = 0;
    float killGoldRate = 0;
};
