#pragma once

#include "game/Enemy.h"

#include <cstdint>
#include <string>

// What the scene needs to build one enemy template.
struct EnemyTemplateData {
    std::string name;    // referred to by Turn::listUnit
    int32_t enemyID = 0; // index into EnemyConfig::enemyList
    bool isBoss = false; // its kill counts as a boss kill
    Enemy::AttackType currentType = Enemy::AttackType::MELEE;
    float attackSpeed = 0;        // seconds between two attacks
    float colliderWidth = 0;      // world units
    float colliderHeight = 0;     // world units
    std::string sprite;           // sprite set: <sprite>_walk1, <sprite>_walk2, <sprite>_attack
    std::string projectileSprite; // what a ranged enemy launches; empty for melee
};
