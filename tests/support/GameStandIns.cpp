#include "support/GameStandIns.h"

#include "game/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

void RecordingTurret::RemoveAllEnemiesInRange() {
    journal_.push_back("RemoveAllEnemiesInRange");
    GameManager& game = *GameManager::instance;
    // With the default radius of 2 an enemy exactly 2 away is destroyed and one at 2.1 stays;
    // empty references are skipped.
    for (const lt::Ref<lt::Entity>& enemy : game.enemyList)
        if (enemy && enemy->position().planarDistance({}) <= clearRadius) game.scene().destroy(enemy.get());
}

void RecordingWaves::InitLevel() {
    journal_.push_back("InitLevel");
    GameManager& game = *GameManager::instance;
    wave = 0;
    spawning = true;
    game.currentCoin = worlds_.at(static_cast<size_t>(game.ClampWorld(game.currentWorld))).startCoin;
}

void RecordingWaves::StopSpawning() {
    journal_.push_back("StopSpawning");
    spawning = false;
}

void RecordingFireballs::ShowFireBall(int32_t count) {
    journal_.push_back("ShowFireBall");
    shown = count;
}
