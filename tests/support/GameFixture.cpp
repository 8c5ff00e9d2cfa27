#include "support/GameFixture.h"

#include "game/FloatingText.h"
#include "game/FlyCoin.h"
#include "game/GetCoinVfx.h"
#include "game/GiftItem.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <filesystem>

namespace {
ContentLoader::Content ShippedContent() {
    return ContentLoader(std::filesystem::path(LT_ASSETS_DIR) / "config").Load();
}
} // namespace

GameFixture::GameFixture(const lt::HeadlessPlatform::Options& options)
    : platform(options), content(ShippedContent()), scene(platform.services()),
      root(scene.createEntity("GameManager")), config(root.addComponent<ConfigManager>()),
      data(root.addComponent<DataManager>()), game(root.addComponent<GameManager>()) {
    config.Use(content);
    screens.sharedJournal = &journal;
    game.configManager = &config;
    game.dataManager = &data;
    game.turretController = &turret;
    game.enemyGenerator = &waves;
    game.fireBallManager = &fireballs;
    game.uiManager = &screens;
    buildTemplates();
    buildMaps();
    buildEffects();
}

void GameFixture::buildTemplates() {
    giftTemplate = &scene.createEntity("GiftItem");
    giftTemplate->setActive(false);
    giftTemplate->addComponent<lt::SpriteRenderer>();
    giftTemplate->addComponent<GiftItem>().spriteList = {"coin", "gold"};
    coinTextTemplate = &makeTextTemplate("GiftFloatingText");
    effectTextTemplate = &makeTextTemplate("EffectFloatingText");
    game.giftItem = giftTemplate;
    game.giftFLoatingTxt = coinTextTemplate;
    game.effectFLoatingTxt = effectTextTemplate;
}

lt::Entity& GameFixture::makeTextTemplate(const std::string& name) {
    lt::Entity& text = scene.createEntity(name);
    text.setActive(false);
    text.addComponent<lt::TextRenderer>();
    text.addComponent<FloatingText>().colorArr = {{1, 0.8f, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}};
    return text;
}

void GameFixture::buildMaps() {
    for (size_t i = 0; i < content.worlds.size(); ++i) {
        // Names count from one while the list counts from zero: mapList[0] is "Map1".
        lt::Entity& map = scene.createEntity("Map" + std::to_string(i + 1));
        map.setActive(false);
        game.mapList.emplace_back(map);
    }
}

void GameFixture::buildEffects() {
    gemsFx = &scene.createEntity("GemsFx").addComponent<lt::ParticleEffect>();
    clickFx = &scene.createEntity("ClickFx").addComponent<lt::ParticleEffect>();
    game.gemsFx = gemsFx;
    game.clickFx = clickFx;
    game.upgradeTurretFx = &scene.createEntity("UpgradeFx").addComponent<lt::ParticleEffect>();
    game.mainCamera = &scene.createEntity("MainCamera").addComponent<lt::Camera>();

    lt::Entity& burst = scene.createEntity("CoinBurst");
    auto& vfx = burst.addComponent<GetCoinVfx>();
    lt::Entity& from = scene.createEntity("CoinFrom", &burst);
    lt::Entity& to = scene.createEntity("CoinTo", &burst);
    to.setPosition({-2.3f, 4.5f, 0});
    for (int i = 0; i < 3; ++i) {
        lt::Entity& coin = scene.createEntity("Coin" + std::to_string(i), &burst);
        coin.setActive(false);
        auto& fly = coin.addComponent<FlyCoin>();
        // Every coin flies the same two-point path, from the start entity to the end entity.
        fly.path = {lt::Ref<lt::Entity>(from), lt::Ref<lt::Entity>(to)};
        vfx.coinObjectList.emplace_back(fly);
    }
    game.getCoinVfx = &vfx;
}

void GameFixture::steps(int frames) {
    for (int i = 0; i < frames; ++i)
        scene.step();
}

lt::Entity& GameFixture::spawnEnemy(lt::Vec3 position) {
    lt::Entity& enemy = scene.createEntity("Enemy");
    enemy.tag = "Enemy";
    enemy.setPosition(position);
    game.enemyList.emplace_back(enemy);
    return enemy;
}

std::vector<lt::Entity*> GameFixture::instancesOf(const lt::Entity& original) const {
    std::vector<lt::Entity*> found;
    // Only root entities are searched, and a copy is recognised by sharing its template's name.
    // The template itself is skipped by address, and an inactive copy counts as returned to the
    // pool.
    for (const auto& entity : scene.roots())
        if (entity.get() != &original && entity->name == original.name && entity->activeSelf())
            found.push_back(entity.get());
    return found;
}

UpgradeItemModel& GameFixture::item(UpgradeItemModel::TYPE type, size_t index) {
    return data.ItemsOf(type).at(index);
}
