#include "battle/sim/BattleSimulator.h"

#include "battle/Battle.h"
#include "battle/EnemyGenerator.h"
#include "battle/sim/BattleWorld.h"
#include "battle/sim/InRunShop.h"
#include "game/GameManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using GAME_STATE = GameManager::GAME_STATE;

bool RunIsOver(const GameManager& game) {
    return game.currentState == GAME_STATE::GAME_OVER || game.currentState == GAME_STATE::WIN;
}

void SpendCoins(InRunShop& shop, UpgradePolicy& policy) {
    while (UpgradeItemModel* item = policy.Choose(shop.Items())) {
        if (!shop.Buy(*item)) return;
        policy.Bought();
    }
}

double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

} // namespace

BattleSimulator::BattleSimulator(const ContentLoader::Content& content, const BattleLayout& layout,
                                 Options options)
    : content_(content), layout_(layout), options_(std::move(options)) {}

// SplitMix64 of the pair, so neighbouring runs get unrelated streams.
uint64_t BattleSimulator::SeedOf(uint64_t seed, int runIndex) {
    uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<uint64_t>(runIndex) + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::vector<BattleSimulator::Summary> BattleSimulator::Run() const {
    std::vector<Summary> summaries;
    for (UpgradePolicy::KIND policy : options_.policies)
        summaries.push_back(Summarise(UpgradePolicy::Name(policy), RunAll(policy)));
    return summaries;
}

std::vector<BattleSimulator::RunResult> BattleSimulator::RunAll(UpgradePolicy::KIND policy) const {
    std::vector<RunResult> results(static_cast<size_t>(std::max(0, options_.runs)));
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < options_.runs; i = next++)
            results[static_cast<size_t>(i)] = RunOne(policy, i);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::max(1, options_.threads); ++t)
        threads.emplace_back(worker);
    worker();
    for (auto& thread : threads)
        thread.join();
    return results;
}

BattleSimulator::RunResult BattleSimulator::RunOne(UpgradePolicy::KIND policyKind, int runIndex) const {
    const auto started = std::chrono::steady_clock::now();
    BattleWorld world(
        {content_, layout_, options_.savedProgress, SeedOf(options_.seed, runIndex), options_.assetsFolder});
    world.step(); // the controller's start-up
    GameManager& game = world.game();
    game.InitGame();
    InRunShop shop(game, world.battle());
    UpgradePolicy policy(policyKind);
    const double begin = world.scene().time().time;
    double nextLook = begin;
    while (!RunIsOver(game) && world.scene().time().time - begin < options_.maxGameSeconds) {
        world.step();
        if (world.scene().time().time >= nextLook) {
            SpendCoins(shop, policy);
            nextLook += options_.buyEverySeconds;
        }
    }
    RunResult result;
    result.gameSeconds = world.scene().time().time - begin;
    result.won = game.currentState == GAME_STATE::WIN;
    result.waves = world.battle().generator->currentWave;
    game.CalBonusReward();
    result.gold = game.goldInGame;
    result.gems = game.gemsInGame;
    result.kills = game.currentKilledEnemy;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

BattleSimulator::Summary BattleSimulator::Summarise(std::string_view policy,
                                                    const std::vector<RunResult>& runs) {
    Summary s;
    s.policy = std::string(policy);
    s.runs = static_cast<int>(runs.size());
    if (runs.empty()) return s;
    std::vector<int> waves;
    for (const RunResult& r : runs) {
        waves.push_back(r.waves);
        s.winRate += r.won;
        s.gold += r.gold;
        s.gems += r.gems;
        s.kills += r.kills;
        s.gameSeconds += r.gameSeconds;
        s.wallSeconds += r.wallSeconds;
    }
    s.wavesMin = *std::min_element(waves.begin(), waves.end());
    s.wavesMax = *std::max_element(waves.begin(), waves.end());
    s.wavesMedian = Median(waves);
    const double n = static_cast<double>(runs.size());
    for (double* mean : {&s.winRate, &s.gold, &s.gems, &s.kills, &s.gameSeconds, &s.wallSeconds})
        *mean /= n;
    return s;
}
