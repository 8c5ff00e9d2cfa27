#pragma once

#include "game/EnemyCommonConfig.h"
#include "game/EnemyConfig.h"
#include "game/TurretConfig.h"
#include "game/TurretLockConfig.h"
#include "platform/core/Behaviour.h"

// Holds the loaded configuration for every reader; it has no behaviour of its own.
class ConfigManager : public lt::BehaviourOf<ConfigManager> {
public:
    EnemyConfig enemyConfig;
    EnemyCommonConfig enemyCommonConfig;
    TurretConfig turretConfig;
    TurretLockConfig turretLockConfig;
};
