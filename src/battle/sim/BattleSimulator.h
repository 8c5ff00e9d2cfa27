#pragma once

#include "battle/BattleLayout.h"
#include "battle/sim/UpgradePolicy.h"
#include "game/ContentLoader.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Plays a study headless: runs of worlds at factory levels, buying in-run upgrades by a policy,
// summed up per cell (world, factory level, policy). Each run has its own scene and seed (from
// the base seed and the run's index in its cell), so the figures depend neither on the number of
// threads nor on how the study is split into shards. A run ends at the turret's death (the revive
// offer is declined), at the world's win, or at the game-time limit.
class BattleSimulator {
public:
    struct Options {
        int runs = 20; // per cell
        uint64_t seed = 1;
        int threads = 1;
        std::vector<UpgradePolicy::KIND> policies = UpgradePolicy::All();
        std::vector<int> worlds;                  // from 0; none: the saved progress's "World"
        std::vector<int> factoryLevels = {0};     // permanent levels bought over the saved progress
        std::map<std::string, int> savedProgress; // permanent levels, unlocks, "World"
        std::filesystem::path assetsFolder;       // for the translations the battle shows; none: names
        double maxGameSeconds = 3600;
        float buyEverySeconds = 0.5f; // how often the simulated player looks at the board
    };

    // One combination the study plays its runs of.
    struct Cell {
        int world = 0;
        int factoryLevel = 0;
        UpgradePolicy::KIND policy = UpgradePolicy::KIND::BALANCED;
    };

    // Run `run` of cell `cell`: the study's unit of work.
    struct Job {
        int cell = 0;
        int run = 0;
    };

    // Share `index` (from 1) of `count`: the jobs whose place in the study's order is index-1 modulo count.
    struct Shard {
        int index = 1;
        int count = 1;
    };

    struct RunResult {
        int waves = 0; // the wave index reached, as the results show it; the wave count after a win
        bool won = false;
        int gold = 0;
        int gems = 0;
        int kills = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
        int factoryGold = 0;              // what the factory levels cost before the run
        std::vector<int> killsByWave;     // element w: the kills while wave w was on
        std::vector<double> damageByWave; // element w: the hit points the enemies lost in wave w
    };

    struct Summary {
        std::string policy;
        int world = 0;
        int factoryLevel = 0;
        int factoryGold = 0;
        int runs = 0;
        int wavesMin = 0;
        double wavesMedian = 0;
        int wavesMax = 0;
        double winRate = 0;
        double gold = 0; // the means per run from here on
        double gems = 0;
        double kills = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
    };

    BattleSimulator(const ContentLoader::Content& content, const BattleLayout& layout, Options options);

    // Plays the whole study; one summary per cell, in the order of cells().
    std::vector<Summary> Run() const;
    // Worlds, then factory levels, then policies, the last varying fastest.
    std::vector<Cell> Cells() const;
    // The jobs of one shard, in the study's order: cell by cell, run by run.
    std::vector<Job> Jobs(Shard shard) const;
    // Plays the jobs over the threads; result i belongs to job i.
    std::vector<RunResult> RunJobs(const std::vector<Job>& jobs) const;
    RunResult RunOne(const Cell& cell, int runIndex) const;
    const Options& options() const { return options_; }

    static uint64_t SeedOf(uint64_t seed, int runIndex);
    static Summary Summarise(std::string_view policy, const std::vector<RunResult>& runs);
    // The summary of each cell from the results of every run of the study, by cell and run.
    static std::vector<Summary> Summarise(const std::vector<Cell>& cells,
                                          const std::vector<std::vector<RunResult>>& runsByCell);

private:
    std::map<std::string, int> ProgressOf(const Cell& cell) const;

    const ContentLoader::Content& content_;
    const BattleLayout& layout_;
    Options options_;
};
