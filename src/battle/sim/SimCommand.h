#pragma once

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
    std::optional<int> world;                          // the world to play, from 0; over the progress file's
    int runs = 20;
    uint64_t seed = 1;
    int threads = 1;
    std::vector<UpgradePolicy::KIND> policies = UpgradePolicy::All();
    bool json = false;
};

// Loads the content, plays the runs and prints the summaries. Returns the exit code: 0, or 2
// when a content or progress file is broken (the message, naming file, record and field, goes
// to errors).
int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& errors);

// A progress file: one JSON object of preference keys and whole values, as the game stores
// them: upgrade names for permanent levels ("ATK": 12), "TurretUnlockAtkLevel" and the like,
// "World". Throws ContentError on anything else.
std::map<std::string, int> ReadSavedProgress(const std::filesystem::path& file);
