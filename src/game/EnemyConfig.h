#pragma once

#include "game/Enemy.h"

#include <vector>

// The enemy kinds; an enemy template's enemyID indexes enemyList.
struct EnemyConfig {
    std::vector<Enemy> enemyList;
};
