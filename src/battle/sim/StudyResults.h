#pragma once

#include "battle/sim/BattleSimulator.h"
#include "battle/sim/ShardFile.h"

#include <string>
#include <utility>
#include <vector>

// Every run of a study, by cell and run: what the summaries and the report are made of,
// whether the study ran in one go or in shards.
struct StudyResults {
    std::vector<BattleSimulator::Cell> cells;
    std::vector<std::vector<BattleSimulator::RunResult>> runsByCell;

    // Places result i at job i's cell and run.
    static StudyResults Of(std::vector<BattleSimulator::Cell> cells, int runsPerCell,
                           const std::vector<BattleSimulator::Job>& jobs,
                           const std::vector<BattleSimulator::RunResult>& results);
    // The shards of one study, each named by its file, in any order. Throws ContentError when
    // they belong to different studies, a shard is missing or repeated, or a run is missing.
    static StudyResults Merge(const std::vector<std::pair<std::string, ShardFile>>& shards);

    std::vector<BattleSimulator::Summary> Summaries() const;
};
