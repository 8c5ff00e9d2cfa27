#pragma once

#include "game/EnemyCommonConfig.h"
#include "game/EnemyConfig.h"
#include "game/EnemyInWorld.h"
#include "game/EnemyTemplateData.h"
#include "game/TurretConfig.h"
#include "game/TurretLockConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reads the configuration folder and checks every rule the game relies on, so that play
// never meets a number it cannot use. The folder holds:
//
//   file                  record             shape
//   enemies.json          EnemyConfig        {"enemyList": [Enemy...]}
//   enemy_common.json     EnemyCommonConfig
//   enemy_templates.json  -                  {"templates": [EnemyTemplateData...]}
//   turret.json           TurretConfig       {"ATK": [...], "HP": [...], "COIN": [...],
//                                             "SATELLITE": [...]}, each item at its named
//                                             position (game/UpgradeItemIndex.h)
//   turret_lock.json      TurretLockConfig   {"ATK": [...], "DEFENSE": [...],
//                                             "RESOURCE": [...], "ALLIES": [...]}
//   worlds.json           -                  {"worlds": ["world1.json", ...]}: the files
//                                             under worlds/, in play order
//   worlds/*.json         EnemyInWorld       as JsonParse writes it
//
// Field names are those of the records; enumerations are written by name ("MELEE", "RANGE").
class ContentLoader {
public:
    struct Content {
        EnemyConfig enemyConfig;
        EnemyCommonConfig enemyCommonConfig;
        TurretConfig turretConfig;
        TurretLockConfig turretLockConfig;
        std::vector<EnemyTemplateData> enemyTemplates;
        std::vector<EnemyInWorld> worlds;
    };

    explicit ContentLoader(std::filesystem::path configFolder);

    // Throws ContentError naming the first file, record and field that breaks a rule.
    Content Load() const;

    // The checks a world must pass wherever it comes from; record paths start with recordPrefix.
    static void CheckWorld(const EnemyInWorld& world, const std::string& file,
                           const std::string& recordPrefix, const std::vector<std::string>& templateNames);

private:
    nlohmann::json ReadFile(const std::filesystem::path& relative) const;
    std::string FileName(const std::filesystem::path& relative) const;
    std::vector<EnemyInWorld> LoadWorlds(const std::vector<std::string>& templateNames) const;

    std::filesystem::path folder_;
};
