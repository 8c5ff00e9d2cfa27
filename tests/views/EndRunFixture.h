#pragma once

#include "battle/Battle.h"
#include "battle/BattleLayoutReader.h"
#include "battle/BattleScene.h"
#include "battle/EnemyGenerator.h"
#include "battle/Fireball.h"
#include "battle/FireballManager.h"
#include "battle/TurretController.h"
#include "game/ConfigManager.h"
#include "game/ContentLoader.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTree.h"
#include "views/AudioManager.h"
#include "views/AudioSetup.h"
#include "views/BaseView.h"
#include "views/BottomHomeTab.h"
#include "views/FactoryView.h"
#include "views/GameView.h"
#include "views/HomeView.h"
#include "views/MainBoard.h"
#include "views/NotifyView.h"
#include "views/ResultView.h"
#include "views/RetriveView.h"
#include "views/RewardView.h"
#include "views/UIManager.h"
#include "views/ViewsAssembly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace endrun_test {

// The ad side as a player sees it: every request is written down, and a test decides when
// an ad has been watched to the end by granting its reward through the view holder's dispatch.
class RecordingAds : public AdControl {
public:
    std::vector<REWARD_TYPE> rewarded;
    int interstitials = 0;
    void ShowRewardedAd(REWARD_TYPE type) override { rewarded.push_back(type); }
    void ShowInterstital() override { ++interstitials; }
};

// A sound device that writes down the clips started, in order.
class RecordingAudio : public lt::Audio {
public:
    std::vector<std::string> played;
    lt::PlaybackId play(std::string_view clip, float, bool) override {
        played.emplace_back(clip);
        return static_cast<lt::PlaybackId>(played.size());
    }
    void stop(lt::PlaybackId) override {}
    bool isPlaying(lt::PlaybackId) const override { return false; }
    void setVolume(lt::PlaybackId, float) override {}
    // The clips played since the given count of plays.
    std::vector<std::string> since(size_t count) const {
        return {played.begin() + static_cast<std::ptrdiff_t>(count), played.end()};
    }
};

// A whole headless game on the shipped content: the game controller with its catalogue, the
// real turret, wave generator and fireballs, and the interface assembled from the shipped
// layouts, the HUD's upgrade board and the end-of-run views among them. Sounds are recorded and
// the tutorial is finished.
class EndRunFixture : public testing::Test {
protected:
    using GAME_STATE = GameManager::GAME_STATE;

    static lt::HeadlessPlatform::Options PlatformOptions() {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        options.seed = 3;
        return options;
    }

    EndRunFixture()
        : platform(PlatformOptions()),
          content(ContentLoader(std::filesystem::path(LT_ASSETS_DIR) / "config").Load()),
          battleLayout(BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json")),
          scene(platform.services()), root(scene.createEntity("GameManager")),
          config(root.addComponent<ConfigManager>()), data(root.addComponent<DataManager>()),
          game(root.addComponent<GameManager>()) {
        config.Use(content);
        game.configManager = &config;
        game.dataManager = &data;
        for (const char* key : {"Tut1", "Tut2", "Tut3", "Tut4"})
            platform.prefs().setInt(key, 1);
        BattleScene::Build(scene, game, {battleLayout, content.enemyTemplates, content.worlds});
        BuildEffects();
        ui = &ViewsAssembly::Build(scene, game, ViewsAssembly::ShippedPaths(LT_ASSETS_DIR));
        ui->ads = &ads;
        RecordSounds();
    }

    // The first frame: the controller's start-up.
    void start() { scene.step(); }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.step();
    }
    // Frames that game-time seconds take at the current speed.
    int framesFor(float seconds) const {
        const auto& t = scene.time();
        return static_cast<int>(std::lround(seconds * static_cast<float>(t.targetFrameRate) / t.timeScale));
    }
    void seconds(float s) { steps(framesFor(s)); }

    TurretController& turret() { return *Battle::get().turret; }
    EnemyGenerator& generator() { return *Battle::get().generator; }
    FireballManager& fireballs() { return *Battle::get().fireballs; }
    GameView& hud() { return *ui->gameView; }
    int shownFireballs() {
        int shown = 0;
        for (const auto& ball : fireballs().fireBallList)
            shown += ball && ball->entity().getComponent<lt::SpriteRenderer>()->visible ? 1 : 0;
        return shown;
    }
    int worldWaves(int world) const {
        return static_cast<int>(content.worlds.at(static_cast<size_t>(world)).listEnemyWave.size());
    }
    UpgradeItemModel& item(UpgradeItemModel::TYPE type, size_t index) { return data.ItemsOf(type).at(index); }
    std::string text(const char* id) { return std::string(platform.localization().text(id)); }
    static bool Shown(const BaseView& view) {
        const lt::FadeGroup& group = *view.fadeGroup;
        return group.alpha == 1 && group.interactable && group.blocksTouches;
    }
    static bool Hidden(const BaseView& view) {
        const lt::FadeGroup& group = *view.fadeGroup;
        return group.alpha == 0 && !group.interactable && !group.blocksTouches;
    }
    // The captions of the view's buttons that share space with an image inside the same
    // button, as "caption/image": a long caption shrinks into its box, so the box must leave
    // the icon free in every language.
    std::vector<std::string> captionsOverIcons(const BaseView& view) {
        lt::UiTree tree;
        tree.rebuild(scene);
        const auto& nodes = tree.nodes();
        const auto inView = [&](int node) {
            for (; node >= 0; node = nodes[static_cast<size_t>(node)].parent)
                if (nodes[static_cast<size_t>(node)].entity == &view.entity()) return true;
            return false;
        };
        std::vector<std::string> overlaps;
        for (const lt::UiTree::Node& caption : nodes) {
            if (!caption.entity->getComponent<lt::UiText>() || caption.parent < 0) continue;
            const lt::UiTree::Node& button = nodes[static_cast<size_t>(caption.parent)];
            if (!button.entity->getComponent<lt::UiButton>() || !inView(caption.parent)) continue;
            for (const lt::UiTree::Node& icon : nodes) {
                if (icon.parent != caption.parent || !icon.entity->getComponent<lt::UiImage>()) continue;
                const lt::CanvasRect shared = caption.bounds.intersection(icon.bounds);
                if (shared.w > 0 && shared.h > 0)
                    overlaps.push_back(caption.entity->name + "/" + icon.entity->name);
            }
        }
        return overlaps;
    }

    lt::HeadlessPlatform platform;
    RecordingAudio sounds;
    RecordingAds ads;
    ContentLoader::Content content;
    BattleLayout battleLayout;
    lt::Scene scene;
    lt::Entity& root;
    ConfigManager& config;
    DataManager& data;
    GameManager& game;
    UIManager* ui = nullptr;
    lt::ParticleEffect* upgradeFx = nullptr;
    lt::ParticleEffect* clickFx = nullptr;

private:
    void BuildEffects() {
        upgradeFx = &scene.createEntity("UpgradeTurretFx").addComponent<lt::ParticleEffect>();
        clickFx = &scene.createEntity("ClickFx").addComponent<lt::ParticleEffect>();
        game.upgradeTurretFx = upgradeFx;
        game.clickFx = clickFx;
        game.mainCamera = &scene.createEntity("MainCamera").addComponent<lt::Camera>();
    }

    // Every source of the audio holder plays its own clip on the recording device.
    void RecordSounds() {
        AudioManager& audio = *AudioManager::instance;
        for (const auto& [field, source] : AudioSetup::Fields())
            audio.*source = lt::SoundSource(sounds, (audio.*source).clip());
    }
};

} // namespace endrun_test
