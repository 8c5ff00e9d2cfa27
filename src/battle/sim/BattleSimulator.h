#pragma once

#include "battle/BattleLayout.h"
#include "battle/sim/UpgradePolicy.h"
#include "game/ContentLoader.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Plays runs of a world headless, buying in-run upgrades by a policy, and sums them up per
// policy. Each run has its own scene and seed (from the base seed and the run's index), so the
// figures do not depend on the number of threads. A run ends at the turret's death (the revive
// offer is declined), at the world's win, or at the game-time limit.
class BattleSimulator {
public:
    struct Options {
        int runs = 20;
        uint64_t seed = 1;
        int threads = 1;
        std::vector<UpgradePolicy::KIND> policies = UpgradePolicy::All();
        std::map<std::string, int> savedProgress; // permanent levels, unlocks, "World"
        std::filesystem::path assetsFolder;       // for the translations the battle shows; none: names
        double maxGameSeconds = 3600;
        float buyEverySeconds = 0.5f; // how often the simulated player looks at the board
    };

    struct RunResult {
        int waves = 0; // the wave index reached, as the results show it; the wave count after a win
        bool won = false;
        int gold = 0;
        int gems = 0;
        int kills = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
    };

    struct Summary {
        std::string policy;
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

    std::vector<Summary> Run() const;
    RunResult RunOne(UpgradePolicy::KIND policy, int runIndex) const;

    static uint64_t SeedOf(uint64_t seed, int runIndex);
    static Summary Summarise(std::string_view policy, const std::vector<RunResult>& runs);

private:
    std::vector<RunResult> RunAll(UpgradePolicy::KIND policy) const;

    const ContentLoader::Content& content_;
    const BattleLayout& layout_;
    Options options_;
};
