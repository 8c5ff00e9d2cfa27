#pragma once

#include "battle/sim/BattleSimulator.h"
#include "battle/sim/UpgradePolicy.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What `loneturret sim` asks for; the command line fills it in.
struct SimRequest {
    std::filesystem::path assetsFolder;                // holds config/ and scene/battle.json
    std::optional<std::filesystem::path> progressFile; // permanent levels; none: a new player
    std::vector<int> worlds;                           // from 0; none: the progress file's
    std::vector<int> factoryLevels = {0};
    int runs = 20;
    uint64_t seed = 1;
    int threads = 1;
    std::vector<UpgradePolicy::KIND> policies = UpgradePolicy::All();
    std::optional<BattleSimulator::Shard> shard; // play only this share and write its runs
    bool json = false;
    std::optional<std::filesystem::path> report; // also write the balance report, an HTML page
};

// Loads the content, plays the runs and prints the summaries, or with a shard, writes the
// shard's runs for `sim merge`. Returns the exit code: 0, or 2 when a content or progress file
// is broken (the message, naming file, record and field, goes to errors).
int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& errors);

// Reads the shard files of one study and prints what the study would have printed in one go.
// Returns 0, or 2 when a file cannot be read or the shards do not make one whole study.
int RunMergeCommand(const std::vector<std::filesystem::path>& files,
                    const std::optional<std::filesystem::path>& report, std::ostream& out,
                    std::ostream& errors);

// Parses "K/N" (1 <= K <= N); none when malformed.
std::optional<BattleSimulator::Shard> ParseShard(const std::string& text);

// A progress file: one JSON object of preference keys and whole values, as the game stores
// them: upgrade names for permanent levels ("ATK": 12), "TurretUnlockAtkLevel" and the like,
// "World". Throws ContentError on anything else.
std::map<std::string, int> ReadSavedProgress(const std::filesystem::path& file);
