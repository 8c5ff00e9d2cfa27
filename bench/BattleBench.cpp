#include "battle/Battle.h"
#include "battle/BattleLayoutReader.h"
#include "battle/EnemyController.h"
#include "battle/EnemyGenerator.h"
#include "battle/FireballManager.h"
#include "battle/TurretController.h"
#include "battle/TurretProjectile.h"
#include "battle/sim/BattleSimulator.h"
#include "battle/sim/BattleWorld.h"
#include "game/ContentLoader.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/base/Log.h"

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <cmath>

namespace {

constexpr float degToRad = 3.14159265f / 180.0f;

const ContentLoader::Content& Shipped() {
    static const ContentLoader::Content content = ContentLoader(LT_ASSETS_DIR "/config").Load();
    return content;
}

const BattleLayout& Layout() {
    static const BattleLayout layout = BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json");
    return layout;
}

lt::Vec3 OnRing(float radius, int i, int count) {
    const float a = 360.0f * static_cast<float>(i) / static_cast<float>(count) * degToRad;
    return {radius * std::cos(a), radius * std::sin(a), 0};
}

// A battle in full swing that stays so: 150 enemies walking in slowly, 150 attacking at the
// turret (a fifth of them from range), 200 shots in flight through empty space, 8 fireballs
// burning the attackers, the turret firing. Nothing dies.
class SwingingBattle {
public:
    SwingingBattle() : world_({Shipped(), Layout(), {}, 3, LT_ASSETS_DIR}) {
        world_.step();
        GameManager& game = world_.game();
        game.currentState = GameManager::GAME_STATE::PLAYING;
        auto& data = world_.data();
        data.turretHpUpgradeData[0].currentValue = 1e9;
        data.turretAttackUpgradeData[0].currentValue = 1;
        data.turretAttackUpgradeData[2].currentValue = 4;
        data.turretSatelliteUpgradeData[1].currentValue = 1;
        data.turretSatelliteUpgradeData[2].currentValue = 4;
        world_.battle().turret->InitTurret();
        world_.battle().fireballs->ShowFireBall(8);
        const lt::Entity& melee = Kind(Enemy::AttackType::MELEE);
        const lt::Entity& ranged = Kind(Enemy::AttackType::RANGE);
        for (int i = 0; i < 150; ++i)
            Spawn(melee, OnRing(4.5f, i, 150), 0.01f);
        for (int i = 0; i < 150; ++i)
            Spawn(i % 5 ? melee : ranged, OnRing(0.5f, i, 150), 0);
        const lt::Entity& shot = *world_.battle().turret->turretProjectile;
        for (int i = 0; i < 200; ++i) {
            lt::Entity& p =
                world_.scene().pool().take(shot, OnRing(2.6f + 0.002f * static_cast<float>(i), i, 200));
            p.getComponent<TurretProjectile>()->Initial({0, 0, 1}, 0.0001f, 0, false);
        }
    }
    void step() { world_.step(); }

private:
    // The first kind of the content that fights so.
    const lt::Entity& Kind(Enemy::AttackType type) {
        for (const EnemyTemplateData& data : Shipped().enemyTemplates)
            if (data.currentType == type && !data.isBoss)
                return *world_.battle().generator->enemyTemplates.at(data.name);
        return *world_.battle().generator->enemyTemplates.begin()->second;
    }
    void Spawn(const lt::Entity& kind, lt::Vec3 at, float speed) {
        lt::Entity& enemy = world_.scene().instantiate(kind, at);
        auto& controller = *enemy.getComponent<EnemyController>();
        controller.InitEnemy();
        controller.HP = 1e9;
        controller.moveSpeed = speed;
        if (speed == 0) controller.currentState = EnemyController::STATE::ATTACK;
        world_.game().enemyList.emplace_back(&enemy);
    }

    BattleWorld world_;
};

void BM_BattleFrame(benchmark::State& state) {
    lt::Log::setLevel(lt::Log::Level::Error);
    SwingingBattle battle;
    for (int i = 0; i < 120; ++i)
        battle.step(); // warm up: pools and buffers grown
    const long before = heapAllocations.load();
    for (auto _ : state)
        battle.step();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocsPerFrame"] = benchmark::Counter(
        static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// One simulated run of the first world by a new player: game seconds played per wall second.
void BM_SimulatedRun(benchmark::State& state) {
    lt::Log::setLevel(lt::Log::Level::Error);
    BattleSimulator::Options options;
    options.runs = 1;
    const BattleSimulator sim(Shipped(), Layout(), options);
    double game = 0;
    double wall = 0;
    int run = 0;
    for (auto _ : state) {
        const auto result = sim.RunOne({0, 0, UpgradePolicy::KIND::BALANCED}, run++);
        game += result.gameSeconds;
        wall += result.wallSeconds;
    }
    state.counters["gameSecondsPerWallSecond"] = game / wall;
    state.counters["gameSecondsPerRun"] = game / static_cast<double>(run);
}
BENCHMARK(BM_SimulatedRun)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
