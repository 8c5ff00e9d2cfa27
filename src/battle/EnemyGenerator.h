#pragma once

#include "game/EnemyInWorld.h"
#include "game/WaveControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lt {
class Entity;
}

// Plays a world: the run's start coins, then its waves turn by turn at random spawn points
// and intervals, the HUD's wave read-outs, and the win once the last enemy is out.
class EnemyGenerator : public lt::BehaviourOf<EnemyGenerator>, public WaveControl {
public:
    std::vector<lt::Ref<lt::Entity>> enemyGenPosList;
    std::vector<EnemyInWorld> levelData;                       // content data, one per world
    std::map<std::string, lt::Ref<lt::Entity>> enemyTemplates; // content data: the names a turn lists
    int32_t currentTurnInWave = 0;
    int32_t currentWave = 0;
    int32_t currentWorld = 0;
    int32_t enemyGenInWave = 0;
    int32_t enemyInWave = 0;

    // WaveControl
    void InitLevel() override;
    void StopSpawning() override;
    int CurrentWave() const override { return currentWave; }
    int WorldCount() const override { return static_cast<int>(levelData.size()); }
    const EnemyInWorld* WorldRecord(int world) const override;

    void UpdateWave();
    void GetEnemyGenPos();

private:
    const EnemyInWorld& World() const;
    const Wave& CurrentWaveData() const;
    float Progress() const;
    size_t EnemiesInWorld() const;
    lt::Routine GenerateEnemyInTurn(int32_t currentTurn);
    void Spawn(const std::string& unit, const lt::Entity& spawnPoint);
    bool Advance();
    lt::Routine ShowGameOver();
};
