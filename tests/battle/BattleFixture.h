/*
 * Gives battle tests a complete game world they can step by hand, with recorders in place of its
 * screens and sounds. build() makes the world from the content, layout, progress and seed held by
 * the fixture, attaches the recorders and runs the start-up step. A test that changes one of those
 * inputs has to call build() again, and references taken from the former world are dead after
 * that. From there a test starts a run or places enemies, moves time on with steps() or seconds(),
 * and reads the recorders or the scene.
 */
#pragma once

#include "BattleTestContent.h"
#include "battle/Battle.h"
#include "battle/BattleLayoutReader.h"
#include "battle/BattleScreens.h"
#include "battle/BattleSounds.h"
#include "battle/EnemyController.h"
#include "battle/EnemyGenerator.h"
#include "battle/FireballManager.h"
#include "battle/TurretController.h"
#include "battle/sim/BattleWorld.h"
#include "game/DataManager.h"
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace battle_test {

// Screens and sounds that write down what the battle asked of them.
class RecordingScreens : public BattleScreens {
public:
    std::vector<std::string> calls;
    // -1 means the battle has not reported a value yet. The slider and progress updates change
    // these fields without adding to calls, so count() cannot find them.
    float hp = -1, hpMax = -1, progress = -1;
    int wave = -1;
    void UpdateTurretHPSlider(float currentHP, float maxHP) override {
        hp = currentHP;
        hpMax = maxHP;
    }
    void RefreshWaveText(int32_t mWave) override {
        wave = mWave;
        calls.push_back("RefreshWaveText");
    }
    void RefreshWaveProgress(float p) override { progress = p; }
    void ShowRetriveView() override { calls.push_back("ShowRetriveView"); }
    void ShowResultView() override { calls.push_back("ShowResultView"); }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

class RecordingSounds : public BattleSounds {
public:
    std::vector<SFX> played;
    // Set by the test and handed back to the battle as the player's setting; it records nothing.
    bool vibration = false;
    void Play(SFX sound) override { played.push_back(sound); }
    bool isVibration() const override { return vibration; }
    int count(SFX sound) const { return static_cast<int>(std::count(played.begin(), played.end(), sound)); }
};

// A whole headless game on the test content and the shipped battle layout, started up, with
// the battle's screens and sounds recorded. Upgrade values are set directly on the catalogue.
class BattleFixture : public testing::Test {
protected:
    using GAME_STATE = GameManager::GAME_STATE;

    BattleFixture()
        : content(MakeContent()), layout(BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json")) {}

    void SetUp() override { build(); }

    void build() {
        screens = {};
        sounds = {};
        world =
            std::make_unique<BattleWorld>(BattleWorld::Setup{content, layout, progress, seed, LT_ASSETS_DIR});
        // The recorders are attached before the first step, so whatever start-up asks of them is
        // recorded too.
        world->battle().screens = &screens;
        world->battle().sounds = &sounds;
        world->step(); // start-up
    }

    // A run without waves: the turret and the enemies a test places act, nothing spawns.
    void playWithoutWaves() {
        // Sets the state directly instead of calling InitGame(), which is how a test starts a full
        // run.
        game().currentState = GAME_STATE::PLAYING;
        turret().InitTurret();
    }

    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            world->step();
    }
    // Frames that game-time seconds take at the current speed.
    int framesFor(float seconds) const {
        const auto& t = world->scene().time();
        // At a target rate of 60 and a time scale of 2, 0.5 s of game time takes 0.5 * 60 / 2 = 15
        // frames. The result is rounded to whole frames, so checks right at the end of a duration
        // may need one more step.
        return static_cast<int>(std::lround(seconds * static_cast<float>(t.targetFrameRate) / t.timeScale));
    }
    void seconds(float s) { steps(framesFor(s)); }

    // The kind must be the name of a template, as at() throws for an unknown one. The enemy is
    // also entered in the game's own list, which a bare instantiate would not do here.
    EnemyController& spawn(const std::string& kind, lt::Vec3 at) {
        lt::Entity& enemy = world->scene().instantiate(*generator().enemyTemplates.at(kind), at);
        auto& controller = *enemy.getComponent<EnemyController>();
        controller.InitEnemy();
        game().enemyList.emplace_back(&enemy);
        return controller;
    }

    // Writes into the current world's data, so it has to come after build(); n must be a valid
    // index of the catalogue.
    void setATK(int n, double v) {
        world->data().turretAttackUpgradeData[static_cast<size_t>(n)].currentValue = v;
    }
    void setHP(int n, double v) {
        world->data().turretHpUpgradeData[static_cast<size_t>(n)].currentValue = v;
    }
    void setSAT(int n, double v) {
        world->data().turretSatelliteUpgradeData[static_cast<size_t>(n)].currentValue = v;
    }

    // Behaviours of a kind on active root entities: instances out in the scene, not templates
    // or pooled ones waiting.
    template <class T> std::vector<T*> live() {
        std::vector<T*> found;
        // Looks at root entities alone: a component on a child is not found.
        for (const auto& root : world->scene().roots())
            if (root->activeInHierarchy() && !root->destroyed())
                if (T* t = root->getComponent<T>()) found.push_back(t);
        return found;
    }
    size_t activeEntities() {
        size_t count = 0;
        // A lambda cannot name itself, so it is passed to itself as self in order to recurse. An
        // inactive or destroyed entity ends the walk there, and its children are not counted.
        auto walk = [&count](const lt::Entity& e, auto& self) -> void {
            if (!e.activeInHierarchy() || e.destroyed()) return;
            ++count;
            for (const auto& child : e.children())
                self(*child, self);
        };
        for (const auto& root : world->scene().roots())
            walk(*root, walk);
        return count;
    }

    GameManager& game() { return world->game(); }
    TurretController& turret() { return *world->battle().turret; }
    EnemyGenerator& generator() { return *world->battle().generator; }
    FireballManager& fireballs() { return *world->battle().fireballs; }
    lt::Scene& scene() { return world->scene(); }
    double now() const { return world->scene().time().time; }

    ContentLoader::Content content;
    BattleLayout layout;
    std::map<std::string, int> progress;
    uint64_t seed = 7;
    RecordingScreens screens;
    RecordingSounds sounds;
    // Declared after the recorders, so it is destroyed before them and its pointers to them stay
    // valid to the end.
    std::unique_ptr<BattleWorld> world;
};

} // namespace battle_test
