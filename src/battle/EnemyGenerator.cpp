/*
 * Spawns a world's enemies wave by wave and turn by turn. InitLevel resets the counters and starts
 * one routine for the first turn; when a turn is done, Advance moves the shared wave and turn
 * indices on and the routine starts its successor. After the last turn of the last wave the game
 * is set to WIN and the result view follows a moment later. Each spawned enemy is initialised at
 * its spawn point and added to the game's list, while the screens are told the wave number and the
 * share spawned.
 */
#include "battle/EnemyGenerator.h"

#include "battle/Battle.h"
#include "battle/BattleScreens.h"
#include "battle/BattleSounds.h"
#include "battle/EnemyController.h"
#include "game/GameManager.h"
#include "platform/base/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace {

constexpr float resultViewDelay = 1.0f;

using GAME_STATE = GameManager::GAME_STATE;

bool playing() {
    return Battle::game().currentState == GAME_STATE::PLAYING;
}

} // namespace

// Past the last world the last one is played again.
const EnemyInWorld& EnemyGenerator::World() const {
    // levelData must not be empty, since size() - 1 would wrap. With three worlds, a currentWorld
    // of 5 gives index 2 and -1 gives index 0.
    const size_t last = levelData.size() - 1;
    return levelData[std::min(static_cast<size_t>(std::max(0, currentWorld)), last)];
}

// Valid only while a wave is left: after a win currentWave equals the number of waves and would
// index past the end.
const Wave& EnemyGenerator::CurrentWaveData() const {
    return World().listEnemyWave[static_cast<size_t>(currentWave)];
}

void EnemyGenerator::InitLevel() {
    currentWorld = Battle::game().currentWorld;
    currentWave = 0;
    currentTurnInWave = 0;
    Battle::game().currentCoin = World().startCoin;
    // Room for every enemy of the world at once: the run's list keeps the fallen, and regrowing
    // it deep into a crowded run would copy it while the crowd fights.
    Battle::game().enemyList.reserve(EnemiesInWorld());
    // Ends the turn chain of an earlier run, which would otherwise spawn alongside the new one and
    // move the same counters.
    stopAllRoutines();
    // The wave's totals must be counted before Progress is read below.
    UpdateWave();
    Battle::get().screens->RefreshWaveText(currentWave + 1);
    Battle::get().screens->RefreshWaveProgress(Progress());
    GetEnemyGenPos();
    startRoutine(GenerateEnemyInTurn(0));
}

size_t EnemyGenerator::EnemiesInWorld() const {
    size_t enemies = 0;
    for (const Wave& wave : World().listEnemyWave)
        for (const Turn& turn : wave.listEnemyTurn)
            enemies += turn.listUnit.size();
    return enemies;
}

void EnemyGenerator::StopSpawning() {
    stopAllRoutines();
}

void EnemyGenerator::UpdateWave() {
    enemyGenInWave = 0;
    enemyInWave = 0;
    for (const Turn& turn : CurrentWaveData().listEnemyTurn)
        enemyInWave += static_cast<int32_t>(turn.listUnit.size());
}

void EnemyGenerator::GetEnemyGenPos() {
    enemyGenPosList.clear();
    // The first child must be the holder of the spawn points; without it the list stays empty and
    // turns spawn nothing.
    lt::Entity* holder = entity().child(0);
    if (!holder) return;
    for (const auto& point : holder->children())
        enemyGenPosList.emplace_back(point.get());
}

// A wave without units reads as not started rather than 0 / 0.
float EnemyGenerator::Progress() const {
    return enemyInWave > 0 ? static_cast<float>(enemyGenInWave) / static_cast<float>(enemyInWave) : 0.0f;
}

lt::Routine EnemyGenerator::GenerateEnemyInTurn(int32_t currentTurn) {
    co_await waitUntil(playing);
    if (currentWave == 0) co_await wait(static_cast<float>(World().worldStartDelay));
    // This reference is held across the waits, so levelData must not change while a turn runs.
    const Turn& turn = CurrentWaveData().listEnemyTurn[static_cast<size_t>(currentTurn)];
    co_await wait(turn.turnStartDelay);
    Battle::get().sounds->Play(BattleSounds::SFX::ENEMY_APPEAR);
    for (size_t i = 0; i < turn.listUnit.size() && !enemyGenPosList.empty(); ++i) {
        // Game over ends the turn early. Once play resumes, the run goes on with the next turn.
        if (Battle::game().currentState == GAME_STATE::GAME_OVER) break;
        const int k = Battle::random().range(0, static_cast<int>(enemyGenPosList.size()) - 1);
        co_await wait(Battle::random().range(turn.minInterval, turn.maxInterval));
        if (i == 0) Battle::get().screens->RefreshWaveText(currentWave + 1);
        if (const lt::Entity* point = enemyGenPosList[static_cast<size_t>(k)].get())
            Spawn(turn.listUnit[i], *point);
        // A unit without a template counts too, so the progress can still reach 1.
        ++enemyGenInWave;
        Battle::get().screens->RefreshWaveProgress(Progress());
    }
    co_await waitUntil(playing);
    // Advance has already updated currentTurnInWave, so the new routine gets the next turn, or 0
    // in a new wave.
    if (Advance()) startRoutine(GenerateEnemyInTurn(currentTurnInWave));
}

void EnemyGenerator::Spawn(const std::string& unit, const lt::Entity& spawnPoint) {
    auto found = enemyTemplates.find(unit);
    if (found == enemyTemplates.end() || !found->second) {
        lt::Log::error("EnemyGenerator: no enemy template named \"" + unit + "\"");
        return;
    }
    lt::Entity& enemy = scene().instantiate(*found->second, spawnPoint.position());
    // The entity must already stand at its spawn point, since InitEnemy takes the walking
    // direction from there.
    if (auto* controller = enemy.getComponent<EnemyController>()) controller->InitEnemy();
    Battle::game().enemyList.emplace_back(&enemy);
}

// Moves to the next turn; false once the world is won.
bool EnemyGenerator::Advance() {
    const int32_t turns = static_cast<int32_t>(CurrentWaveData().listEnemyTurn.size());
    const int32_t waves = static_cast<int32_t>(World().listEnemyWave.size());
    // With three turns, indices 0 and 1 step on within the wave, and 2 falls through to the next
    // wave or the win.
    if (currentTurnInWave < turns - 1) {
        ++currentTurnInWave;
        return true;
    }
    if (currentWave >= waves - 1) {
        currentWave = waves;
        Battle::game().currentState = GAME_STATE::WIN;
        startRoutine(ShowGameOver());
        return false;
    }
    currentTurnInWave = 0;
    ++currentWave;
    // Recounts the units for the new wave, so it must follow the increment.
    UpdateWave();
    return true;
}

lt::Routine EnemyGenerator::ShowGameOver() {
    co_await wait(resultViewDelay);
    Battle::get().sounds->Play(BattleSounds::SFX::GAME_OVER);
    Battle::get().screens->ShowResultView();
}

// Unlike World, this does not clamp: an index out of range gives null, which the caller must
// check.
const EnemyInWorld* EnemyGenerator::WorldRecord(int world) const {
    return world >= 0 && world < WorldCount() ? &levelData[static_cast<size_t>(world)] : nullptr;
}
