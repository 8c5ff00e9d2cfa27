/*
 * Assembles a playable battle on headless services. The constructor's order matters: saved
 * progress goes into the preferences before the scene exists, the configuration gets its content
 * before the game controller is added, and the controller gets its managers and screens before the
 * battle is built on it. The raw pointers refer to objects made within the scene, so they are
 * valid only as long as it lives.
 */
#include "battle/sim/BattleWorld.h"

#include "battle/Battle.h"
#include "battle/BattleScene.h"
#include "game/ConfigManager.h"
#include "game/DataManager.h"
#include "game/GameManager.h"

namespace {

lt::HeadlessPlatform::Options PlatformFor(uint64_t seed, const std::filesystem::path& assetsFolder) {
    lt::HeadlessPlatform::Options options;
    options.seed = seed;
    options.assetsFolder = assetsFolder;
    return options;
}

} // namespace

BattleWorld::BattleWorld(const Setup& setup) : platform_(PlatformFor(setup.seed, setup.assetsFolder)) {
    for (const auto& [key, value] : setup.savedProgress)
        platform_.prefs().setInt(key, value);
    scene_ = std::make_unique<lt::Scene>(platform_.services());
    lt::Entity& root = scene_->createEntity("GameManager");
    config_ = &root.addComponent<ConfigManager>();
    config_->Use(setup.content);
    data_ = &root.addComponent<DataManager>();
    game_ = &root.addComponent<GameManager>();
    game_->configManager = config_;
    game_->dataManager = data_;
    game_->uiManager = &screens_;
    battle_ = &BattleScene::Build(*scene_, *game_,
                                  {setup.layout, setup.content.enemyTemplates, setup.content.worlds});
}

// The scene goes first: its behaviours may still point into the platform.
BattleWorld::~BattleWorld() {
    scene_.reset();
}
