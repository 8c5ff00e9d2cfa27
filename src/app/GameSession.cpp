/*
 * Assembles one playable game in a scene, in an order that matters: controller, battle, screens,
 * ads. The battle and the screens are built around the GameManager that BuildController sets, and
 * the ads need the finished screens. The session holds the controller, battle and screens by plain
 * pointers and does not delete them itself.
 */
#include "app/GameSession.h"

#include "ads/AdsControl.h"
#include "battle/Battle.h"
#include "battle/BattleScene.h"
#include "game/ConfigManager.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "views/TestAdView.h"
#include "views/UIManager.h"
#include "views/ViewsAssembly.h"

GameSession::GameSession(const GameContent& content, const lt::Services& services, const Options& options)
    : scene_(std::make_unique<lt::Scene>(services)) {
    BuildController(content);
    game_->debugKeys = options.debugKeys;
    battle_ = &BattleScene::Build(
        *scene_, *game_, {content.battleLayout, content.config.enemyTemplates, content.config.worlds});
    ui_ = &ViewsAssembly::Build(*scene_, *game_, ViewsAssembly::ShippedPaths(content.assetsFolder));
    ads_.emplace(LocalAds::Create(*scene_, content.ads, *ui_));
    // Set only once the ads sit in ads_, as the screens keep this pointer for as long as they run.
    ui_->ads = &ads_->adsControl;
    if (TestAdView* screen = ui_->testAdView.get()) ads_->PlayOn(*screen);
    if (options.adScreen) ads_->AnswerOnScreen();
}

// The scene goes first: its behaviours still point at what is held here.
GameSession::~GameSession() {
    // Members are destroyed in reverse order of declaration, so without this reset ads_ would go
    // before the scene.
    scene_.reset();
}

void GameSession::BuildController(const GameContent& content) {
    lt::Entity& root = scene_->createEntity("GameManager");
    auto& config = root.addComponent<ConfigManager>();
    config.Use(content.config);
    auto& data = root.addComponent<DataManager>();
    game_ = &root.addComponent<GameManager>();
    game_->configManager = &config;
    game_->dataManager = &data;
    game_->mainCamera = scene_->createEntity("MainCamera").addComponent<lt::Camera>();
}
