/*
 * Turns the study's options into cells and jobs, plays each job in a world of its own and
 * condenses the results. Run goes from Cells and Jobs through RunJobs to the summaries, while a
 * sharded study can call Jobs and RunJobs itself. RunOne buys the factory levels, starts the game
 * and then alternates between stepping, tallying the wave and spending coins until the run is
 * over. The worker threads share only the job list, the cells, a counter and the result vector.
 */
#include "battle/sim/BattleSimulator.h"

#include "battle/Battle.h"
#include "battle/EnemyGenerator.h"
#include "battle/sim/BattleWorld.h"
#include "battle/sim/InRunShop.h"
#include "battle/sim/StudyResults.h"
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

// Buys until the policy wants nothing or the shop refuses. Stopping at a refusal matters: a policy
// that keeps choosing the same item would otherwise loop forever. The policy is told only of
// purchases that went through.
void SpendCoins(InRunShop& shop, UpgradePolicy& policy) {
    while (UpgradeItemModel* item = policy.Choose(shop.Items())) {
        if (!shop.Buy(*item)) return;
        policy.Bought();
    }
}

// The factory's permanent levels, bought as a player would: each item of the unlocked sets,
// level by level at its gold price. Returns the gold they cost.
int BuyFactoryLevels(InRunShop& shop, int levels) {
    // Summed in 64 bits and capped on return, so high levels can't overflow the int.
    int64_t gold = 0;
    for (UpgradeItemModel* item : shop.Items())
        for (int level = 0; level < levels; ++level) {
            // The price is read before the level goes up, so it is that of the level being bought.
            gold += item->upgradeGold;
            item->UpBaseLevel();
        }
    return static_cast<int>(std::min<int64_t>(gold, INT32_MAX));
}

// What the running wave has taken since the last look.
class WaveTally {
public:
    WaveTally(const GameManager& game, const Battle& battle) : game_(game), battle_(battle) {}

    // The game's counters are running totals, so the growth since the last look goes to the
    // current wave: a rise from 7 to 10 kills in wave 2 adds 3 to element 2. It has to run after
    // each step, or kills would be booked to a later wave. Both vectors grow together, with zeros
    // for waves that were skipped.
    void Look(BattleSimulator::RunResult& result) {
        const auto wave = static_cast<size_t>(std::max(0, battle_.generator->currentWave));
        if (result.killsByWave.size() <= wave) {
            result.killsByWave.resize(wave + 1, 0);
            result.damageByWave.resize(wave + 1, 0.0);
        }
        result.killsByWave[wave] += game_.currentKilledEnemy - kills_;
        result.damageByWave[wave] += battle_.damageDealt - damage_;
        kills_ = game_.currentKilledEnemy;
        damage_ = battle_.damageDealt;
    }

    // A run ends as the next wave begins (a win moves on past the last one): a wave at the end
    // without a kill or a hit was never fought.
    static void DropUnfoughtLast(BattleSimulator::RunResult& result) {
        while (!result.killsByWave.empty() && result.killsByWave.back() == 0 &&
               result.damageByWave.back() == 0) {
            result.killsByWave.pop_back();
            result.damageByWave.pop_back();
        }
    }

private:
    const GameManager& game_;
    const Battle& battle_;
    int kills_ = 0;
    double damage_ = 0;
};

// Sorts its own copy, so the caller's order stays. An even count averages the middle pair: 3, 8,
// 5, 6 gives 5.5.
double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

} // namespace

// Content and layout are kept by reference and must outlive the simulator.
BattleSimulator::BattleSimulator(const ContentLoader::Content& content, const BattleLayout& layout,
                                 Options options)
    : content_(content), layout_(layout), options_(std::move(options)) {}

// SplitMix64 of the pair, so neighbouring runs get unrelated streams.
uint64_t BattleSimulator::SeedOf(uint64_t seed, int runIndex) {
    // The added 1 makes run 0 differ from the bare seed too. The cell isn't part of the seed, so
    // run 3 of each cell gets the same one and cells are compared on equal terms.
    uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<uint64_t>(runIndex) + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::vector<BattleSimulator::Cell> BattleSimulator::Cells() const {
    std::vector<int> worlds = options_.worlds;
    if (worlds.empty()) {
        const auto saved = options_.savedProgress.find("World");
        worlds.push_back(saved == options_.savedProgress.end() ? 0 : saved->second);
    }
    std::vector<Cell> cells;
    for (int world : worlds)
        for (int level : options_.factoryLevels)
            for (UpgradePolicy::KIND policy : options_.policies)
                cells.push_back({world, level, policy});
    return cells;
}

// The place counts on across cells. With 2 cells of 3 runs, shard 2 of 4 gets places 1 and 5: run
// 1 of cell 0 and run 2 of cell 1.
std::vector<BattleSimulator::Job> BattleSimulator::Jobs(Shard shard) const {
    std::vector<Job> jobs;
    const int cells = static_cast<int>(Cells().size());
    int place = 0;
    for (int cell = 0; cell < cells; ++cell)
        for (int run = 0; run < options_.runs; ++run, ++place)
            if (place % shard.count == shard.index - 1) jobs.push_back({cell, run});
    return jobs;
}

std::vector<BattleSimulator::Summary> BattleSimulator::Run() const {
    // The default shard is 1 of 1, which is the whole study.
    const std::vector<Job> jobs = Jobs({});
    return StudyResults::Of(Cells(), options_.runs, jobs, RunJobs(jobs)).Summaries();
}

std::vector<BattleSimulator::RunResult> BattleSimulator::RunJobs(const std::vector<Job>& jobs) const {
    const std::vector<Cell> cells = Cells();
    std::vector<RunResult> results(jobs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // The atomic counter hands each index to one worker, which writes only that element. The
        // vector already has its full size, so no lock is needed, and slow runs don't hold up the
        // other workers.
        for (size_t i = next++; i < jobs.size(); i = next++)
            results[i] = RunOne(cells[static_cast<size_t>(jobs[i].cell)], jobs[i].run);
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works as well: 4 threads means 3 new ones.
    for (int t = 1; t < std::max(1, options_.threads); ++t)
        threads.emplace_back(worker);
    worker();
    for (auto& thread : threads)
        thread.join();
    return results;
}

std::map<std::string, int> BattleSimulator::ProgressOf(const Cell& cell) const {
    std::map<std::string, int> progress = options_.savedProgress;
    progress["World"] = cell.world;
    return progress;
}

BattleSimulator::RunResult BattleSimulator::RunOne(const Cell& cell, int runIndex) const {
    // Taken before the world is built, so the wall time includes the setup.
    const auto started = std::chrono::steady_clock::now();
    BattleWorld world(
        {content_, layout_, ProgressOf(cell), SeedOf(options_.seed, runIndex), options_.assetsFolder});
    world.step(); // the controller's start-up
    GameManager& game = world.game();
    InRunShop shop(game, world.battle());
    RunResult result;
    // The levels are bought before InitGame starts the run.
    result.factoryGold = BuyFactoryLevels(shop, cell.factoryLevel);
    game.InitGame();
    UpgradePolicy policy(cell.policy);
    WaveTally tally(game, world.battle());
    const double begin = world.scene().time().time;
    double nextLook = begin;
    while (!RunIsOver(game) && world.scene().time().time - begin < options_.maxGameSeconds) {
        world.step();
        tally.Look(result);
        if (world.scene().time().time >= nextLook) {
            SpendCoins(shop, policy);
            // Advances by a fixed interval from the planned time, so a late frame doesn't shift
            // the later looks.
            nextLook += options_.buyEverySeconds;
        }
    }
    WaveTally::DropUnfoughtLast(result);
    result.gameSeconds = world.scene().time().time - begin;
    result.won = game.currentState == GAME_STATE::WIN;
    result.waves = world.battle().generator->currentWave;
    // Comes before gold and gems are read, so the result holds the amounts after the bonus.
    game.CalBonusReward();
    result.gold = game.goldInGame;
    result.gems = game.gemsInGame;
    result.kills = game.currentKilledEnemy;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

std::vector<BattleSimulator::Summary>
BattleSimulator::Summarise(const std::vector<Cell>& cells,
                           const std::vector<std::vector<RunResult>>& runsByCell) {
    std::vector<Summary> summaries;
    for (size_t c = 0; c < cells.size(); ++c) {
        // Both vectors are matched by position: runsByCell[c] holds the runs of cells[c].
        Summary s = Summarise(UpgradePolicy::Name(cells[c].policy), runsByCell[c]);
        s.world = cells[c].world;
        s.factoryLevel = cells[c].factoryLevel;
        if (!runsByCell[c].empty()) s.factoryGold = runsByCell[c].front().factoryGold;
        summaries.push_back(s);
    }
    return summaries;
}

BattleSimulator::Summary BattleSimulator::Summarise(std::string_view policy,
                                                    const std::vector<RunResult>& runs) {
    Summary s;
    s.policy = std::string(policy);
    s.runs = static_cast<int>(runs.size());
    // No runs leave all figures at 0, and the minimum and the division below need at least one.
    if (runs.empty()) return s;
    std::vector<int> waves;
    for (const RunResult& r : runs) {
        waves.push_back(r.waves);
        // A win adds 1, so after the division 3 wins in 4 runs give 0.75.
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
    // These fields hold sums up to here and become means in place.
    for (double* mean : {&s.winRate, &s.gold, &s.gems, &s.kills, &s.gameSeconds, &s.wallSeconds})
        *mean /= n;
    return s;
}
