#pragma once

#include "game/EnemyInWorld.h"
#include "game/FireballControl.h"
#include "game/TurretControl.h"
#include "game/WaveControl.h"

#include <string>
#include <vector>

// Stand-ins for the battle's turret, wave generator and fireballs, with exactly the effects the
// game controller relies on. Each writes its calls into a journal shared with the screens.

class RecordingTurret : public TurretControl {
public:
    explicit RecordingTurret(std::vector<std::string>& journal) : journal_(journal) {}
    float clearRadius = 2;       // a revive clears the enemies within this distance of the origin
    float attack = 0, hpMax = 0; // the stats the board shows

    void InitTurret() override { journal_.push_back("InitTurret"); }
    // Destroys the controller's listed enemies near the turret, which stands at the origin.
    void RemoveAllEnemiesInRange() override;
    void UpdateAttack() override { journal_.push_back("UpdateAttack"); }
    void UpdateHP() override { journal_.push_back("UpdateHP"); }
    void UpdateShieldHP() override { journal_.push_back("UpdateShieldHP"); }
    float Attack() const override { return attack; }
    float MaxHP() const override { return hpMax; }

private:
    std::vector<std::string>& journal_;
};

class RecordingWaves : public WaveControl {
public:
    RecordingWaves(std::vector<std::string>& journal, const std::vector<EnemyInWorld>& worlds)
        : journal_(journal), worlds_(worlds) {}
    int wave = 0;
    bool spawning = false;

    // Wave 0 of the current world; the run's coins become the world's start coins.
    void InitLevel() override;
    void StopSpawning() override;
    int CurrentWave() const override { return wave; }
    int WorldCount() const override { return static_cast<int>(worlds_.size()); }
    const EnemyInWorld* WorldRecord(int world) const override {
        return world >= 0 && world < WorldCount() ? &worlds_[static_cast<size_t>(world)] : nullptr;
    }

private:
    std::vector<std::string>& journal_;
    const std::vector<EnemyInWorld>& worlds_;
};

class RecordingFireballs : public FireballControl {
public:
    explicit RecordingFireballs(std::vector<std::string>& journal) : journal_(journal) {}
    int shown = -1;

    void ShowFireBall(int32_t count) override;

private:
    std::vector<std::string>& journal_;
};
