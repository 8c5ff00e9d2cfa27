#pragma once

#include "game/ConfigManager.h"
#include "game/ContentLoader.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/NullScreens.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/GameStandIns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lt {
class ParticleEffect;
}

// A headless scene with the game controller, the catalogue and the configuration from the
// shipped content, silent screens and recording stand-ins for the battle. Everything the
// controller references is there: a map per world, the pickup and floating-text templates,
// the coin burst, the particle effects and a camera.
//
//   class MyTest : public GameFixture {};
//   TEST_F(MyTest, Something) { start(); game.InitGame(); steps(24); ... }
//
// Before start() a test may store saved progress in `platform.prefs()` or change records in
// `config`; the device language and the seed are platform options given to the constructor.
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(const lt::HeadlessPlatform::Options& options = {});

    // The first frame: the controller's start-up sequence.
    void start() { scene.step(); }
    void steps(int frames);
    // Makes an enemy entity at a position and lists it as the run's enemy.
    lt::Entity& spawnEnemy(lt::Vec3 position);
    // Instances of a template that are out in the scene now (taken from the pool and not yet
    // returned), oldest first.
    std::vector<lt::Entity*> instancesOf(const lt::Entity& original) const;
    UpgradeItemModel& item(UpgradeItemModel::TYPE type, size_t index);

    lt::HeadlessPlatform platform;
    ContentLoader::Content content;
    lt::Scene scene;
    std::vector<std::string> journal; // calls of the screens and the battle stand-ins, in order
    NullScreens screens;
    RecordingTurret turret{journal};
    RecordingWaves waves{journal, content.worlds};
    RecordingFireballs fireballs{journal};

    lt::Entity& root;
    ConfigManager& config;
    DataManager& data;
    GameManager& game;
    lt::Entity* giftTemplate = nullptr;
    lt::Entity* coinTextTemplate = nullptr;
    lt::Entity* effectTextTemplate = nullptr;
    lt::ParticleEffect* gemsFx = nullptr;
    lt::ParticleEffect* clickFx = nullptr;

private:
    void buildTemplates();
    void buildMaps();
    void buildEffects();
    lt::Entity& makeTextTemplate(const std::string& name);
};
