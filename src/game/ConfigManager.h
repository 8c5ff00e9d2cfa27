#pragma once

#include "game/ContentLoader.h"
#include "platform/core/Behaviour.h"

// Holds the loaded configuration for every reader; it has no behaviour of its own.
class ConfigManager : public lt::BehaviourOf<ConfigManager> {
public:
    EnemyConfig enemyConfig;
    EnemyCommonConfig enemyCommonConfig;
    TurretConfig turretConfig;
    TurretLockConfig turretLockConfig;

    // Takes the configuration part of the loaded content.
    void Use(const ContentLoader::Content& content) {
        enemyConfig = content.enemyConfig;
        enemyCommonConfig = content.enemyCommonConfig;
        turretConfig = content.turretConfig;
        turretLockConfig = content.turretLockConfig;
    }
};
