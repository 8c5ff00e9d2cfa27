#include "platform/core/Behaviour.h"
#include "platform/core/Collider.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int enemyLayer = 8;
constexpr int projectileLayer = 9;
constexpr uint32_t enemyMask = 1u << enemyLayer;
constexpr float halfWidth = 3.0f, halfHeight = 5.5f; // the 6 x 11 field, turret at the centre
constexpr float attackRange = 2.5f;

// A shot flies straight at a fixed step per frame. Its first hit uses it up: its collider
// goes off, so the rest of that step's contacts pass it by. A used shot, or one that left
// the field, is fired again from a random place, so that 300 stay in flight all over the field.
class Shot : public lt::BehaviourOf<Shot> {
public:
    float dx = 0, dy = 0;
    int hits = 0;
    lt::Collider* collider = nullptr;
    std::minstd_rand* random = nullptr;
    void onTrigger(lt::Entity&) override {
        ++hits;
        collider->setEnabled(false);
    }
    void fly() {
        lt::Vec3 p = entity().position() + lt::Vec3{dx, dy};
        if (!collider->enabled() || std::fabs(p.x) > halfWidth || std::fabs(p.y) > halfHeight)
            relaunch();
        else
            entity().setPosition(p);
    }
    void relaunch() {
        std::uniform_real_distribution<float> x(-halfWidth, halfWidth), y(-halfHeight, halfHeight);
        entity().setPosition({x(*random), y(*random)});
        collider->setEnabled(true);
    }
};

// An enemy that hears its contacts, as the game's enemy behaviour does.
class Walker : public lt::BehaviourOf<Walker> {
public:
    float vx = 0, vy = 0;
    float stopAt = 0; // distance from the turret where it stands and attacks; 0 roams the field
    void onTrigger(lt::Entity&) override {}
    void walk() {
        lt::Vec3 p = entity().position();
        if (stopAt > 0) {
            float d = std::hypot(p.x, p.y);
            if (d > stopAt) p = p - p * (std::min(0.02f, d - stopAt) / d);
        } else {
            p = p + lt::Vec3{vx, vy};
            if (std::fabs(p.x) > halfWidth) vx = -vx;
            if (std::fabs(p.y) > halfHeight) vy = -vy;
        }
        entity().setPosition(p);
    }
};

// 500 enemies (boxes 0.3 to 0.6 across) and 300 shots (small trigger circles), moved
// by setPosition every frame. A siege packs the enemies in a ring around the turret,
// the crowd a game reaches late in a wave; otherwise they roam the whole field.
struct Battlefield {
    lt::HeadlessPlatform platform;
    lt::Scene scene{platform.services()};
    std::vector<Walker*> enemies;
    std::vector<Shot*> shots;
    std::vector<lt::Collider*> found;
    std::minstd_rand relaunches{7};

    Battlefield(bool siege, float cellSize) {
        scene.physics().setCellSize(cellSize);
        scene.physics().setLayerCollision(enemyLayer, enemyLayer, false);
        scene.physics().setLayerCollision(projectileLayer, projectileLayer, false);
        std::mt19937 random(42);
        std::uniform_real_distribution<float> x(-halfWidth, halfWidth), y(-halfHeight, halfHeight);
        std::uniform_real_distribution<float> size(0.3f, 0.6f), unit(-1, 1), ring(0.8f, 2.4f);
        for (int i = 0; i < 500; ++i) {
            lt::Entity& e = scene.createEntity("enemy");
            e.layer = enemyLayer;
            e.setPosition({x(random), y(random)});
            auto& box = e.addComponent<lt::BoxCollider>();
            box.isTrigger = false;
            box.size = {size(random), size(random), 0};
            auto& walker = e.addComponent<Walker>();
            walker.vx = 0.02f * unit(random);
            walker.vy = 0.02f * unit(random);
            walker.stopAt = siege ? ring(random) : 0;
            enemies.push_back(&walker);
        }
        for (int i = 0; i < 300; ++i) {
            lt::Entity& e = scene.createEntity("shot");
            e.layer = projectileLayer;
            float angle = 6.2831853f * static_cast<float>(i) / 300.0f;
            auto& circle = e.addComponent<lt::CircleCollider>();
            circle.radius = 0.08f;
            auto& shot = e.addComponent<Shot>();
            shot.collider = &circle;
            shot.dx = 0.1f * std::cos(angle);
            shot.dy = 0.1f * std::sin(angle);
            shot.random = &relaunches;
            shot.relaunch();
            shots.push_back(&shot);
        }
        found.reserve(enemies.size()); // the caller's list, as the turret keeps its own
        for (int i = 0; i < 2000; ++i)
            frame(); // warm up: the siege ring forms, every buffer grows to its size
    }
    void move() {
        for (Walker* w : enemies)
            w->walk();
        for (Shot* s : shots)
            s->fly();
    }
    void frame() {
        move();
        scene.stepPhysics();
    }
    int hits() const {
        int total = 0;
        for (const Shot* s : shots)
            total += s->hits;
        return total;
    }
};

void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocsPerIter"] = benchmark::Counter(
        static_cast<double>(heapAllocations.load() - before) / static_cast<double>(state.iterations()));
}

// The game's own movement, for subtracting from the frames below.
void BM_MoveOnly(benchmark::State& state) {
    Battlefield field(state.range(0) != 0, lt::PhysicsWorld::defaultCellSize);
    for (auto _ : state)
        field.move();
}
BENCHMARK(BM_MoveOnly)->ArgName("siege")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Movement plus a full physics step: colliders follow, the grid is rebuilt, pairs are
// found and begins dispatched. The second argument is the cell size in hundredths.
void BM_MoveAndStep(benchmark::State& state) {
    Battlefield field(state.range(0) != 0, static_cast<float>(state.range(1)) / 100.0f);
    const int hitsBefore = field.hits();
    const long before = heapAllocations.load();
    for (auto _ : state)
        field.frame();
    reportAllocations(state, before);
    state.counters["hitsPerFrame"] = benchmark::Counter(static_cast<double>(field.hits() - hitsBefore) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MoveAndStep)
    ->ArgNames({"siege", "cell"})
    ->ArgsProduct({{0, 1}, {25, 50, 75, 100, 150, 200}})
    ->Unit(benchmark::kMicrosecond);

// The turret's target search: every enemy within its range, on the enemy layer.
void BM_TurretQuery(benchmark::State& state) {
    Battlefield field(state.range(0) != 0, lt::PhysicsWorld::defaultCellSize);
    const long before = heapAllocations.load();
    size_t found = 0;
    for (auto _ : state) {
        field.scene.physics().overlapCircle({0, 0}, attackRange, enemyMask, field.found);
        found += field.found.size();
    }
    reportAllocations(state, before);
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TurretQuery)->ArgName("siege")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One game frame's physics: movement, the step, the turret's search and a multi-shot's.
void BM_FrameBudget(benchmark::State& state) {
    Battlefield field(state.range(0) != 0, lt::PhysicsWorld::defaultCellSize);
    const long before = heapAllocations.load();
    for (auto _ : state) {
        field.frame();
        field.scene.physics().overlapCircle({0, 0}, attackRange, enemyMask, field.found);
        field.scene.physics().overlapCircle({0, 0}, attackRange, enemyMask, field.found);
        benchmark::DoNotOptimize(field.found.data());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_FrameBudget)->ArgName("siege")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
