#pragma once

#include "battle/BattleLayout.h"
#include "battle/sim/SimScreens.h"
#include "game/ContentLoader.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class Battle;
class ConfigManager;
class DataManager;
class GameManager;

// A whole game without a window, for simulations and benchmarks: headless services, the
// game controller with its configuration and catalogue, and the battle built from content.
// The saved progress starts as given; the first step runs the controller's start-up.
class BattleWorld {
public:
    struct Setup {
        const ContentLoader::Content& content;
        const BattleLayout& layout;
        std::map<std::string, int> savedProgress; // preference key -> value, e.g. "ATK" -> 3, "World" -> 1
        uint64_t seed = 1;
        std::filesystem::path assetsFolder; // for the translations; none: texts show their names
    };

    explicit BattleWorld(const Setup& setup);
    ~BattleWorld();
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    void step() { scene_->step(); }
    lt::Scene& scene() { return *scene_; }
    GameManager& game() { return *game_; }
    DataManager& data() { return *data_; }
    ConfigManager& config() { return *config_; }
    Battle& battle() { return *battle_; }

private:
    lt::HeadlessPlatform platform_;
    SimScreens screens_;
    std::unique_ptr<lt::Scene> scene_;
    ConfigManager* config_ = nullptr;
    DataManager* data_ = nullptr;
    GameManager* game_ = nullptr;
    Battle* battle_ = nullptr;
};
