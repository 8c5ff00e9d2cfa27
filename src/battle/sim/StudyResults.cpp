/*
 * Gathers single runs into a table indexed by cell and run number, from which the summaries are
 * made. Of fills the table from jobs and results in whatever order they come. Merge gets its runs
 * from shard files, and calls Of only after CheckShards and its own checks have shown that the
 * study is complete and no run occurs twice.
 */
#include "battle/sim/StudyResults.h"

#include "game/ContentError.h"

#include <cstdint>
#include <set>

namespace {

// The first shard sets the study and the count that the others must match. The indices are then
// checked from 1 to the count: with a count of 3 and files for 1 and 3, shard 2 is reported
// missing.
void CheckShards(const std::vector<std::pair<std::string, ShardFile>>& shards) {
    // Must come first, as front may not be called on an empty vector.
    if (shards.empty()) throw ContentError("", "", "", "no shard files to merge");
    const ShardFile& first = shards.front().second;
    std::set<int> seen;
    for (const auto& [name, shard] : shards) {
        if (shard.study != first.study)
            throw ContentError(name, "line 1", "study",
                               "belongs to another study than " + shards.front().first);
        if (shard.shard.count != first.shard.count)
            throw ContentError(name, "line 1", "shard",
                               "splits the study another way than " + shards.front().first);
        if (!seen.insert(shard.shard.index).second)
            throw ContentError(name, "line 1", "shard", "repeats shard " + std::to_string(shard.shard.index));
    }
    for (int index = 1; index <= first.shard.count; ++index)
        if (!seen.count(index))
            throw ContentError("", "", "shard",
                               "shard " + std::to_string(index) + " of " + std::to_string(first.shard.count) +
                                   " is missing");
}

} // namespace

// Needs a result for each job at the same index. A cell or run outside the table makes at throw
// std::out_of_range.
StudyResults StudyResults::Of(std::vector<BattleSimulator::Cell> cells, int runsPerCell,
                              const std::vector<BattleSimulator::Job>& jobs,
                              const std::vector<BattleSimulator::RunResult>& results) {
    StudyResults study{std::move(cells), {}};
    // Slots are made up front so that runs can arrive in any order; one that no job fills keeps a
    // default result. A negative run count is taken as 0.
    study.runsByCell.assign(study.cells.size(), std::vector<BattleSimulator::RunResult>(
                                                    static_cast<size_t>(std::max(0, runsPerCell))));
    for (size_t i = 0; i < jobs.size(); ++i)
        study.runsByCell.at(static_cast<size_t>(jobs[i].cell)).at(static_cast<size_t>(jobs[i].run)) =
            results[i];
    return study;
}

StudyResults StudyResults::Merge(const std::vector<std::pair<std::string, ShardFile>>& shards) {
    CheckShards(shards);
    const nlohmann::json& study = shards.front().second.study;
    std::vector<BattleSimulator::Cell> cells = ShardFile::CellsOf(study, shards.front().first);
    const auto runsOf = study.find("runs");
    // The tests run in this order so that get is called only on an integer, and the upper bound
    // lets the value fit the int below.
    if (runsOf == study.end() || !runsOf->is_number_integer() || runsOf->get<int64_t>() < 0 ||
        runsOf->get<int64_t>() > INT32_MAX)
        throw ContentError(shards.front().first, "line 1", "runs", "must be a whole number of runs");
    const int runs = runsOf->get<int>();
    std::set<std::pair<int, int>> played;
    std::vector<BattleSimulator::Job> jobs;
    std::vector<BattleSimulator::RunResult> results;
    for (const auto& [name, shard] : shards)
        for (size_t i = 0; i < shard.jobs.size(); ++i) {
            const BattleSimulator::Job job = shard.jobs[i];
            // With 2 cells and 20 runs, cells 0 to 1 and runs 0 to 19 are accepted. This also
            // keeps the at calls in Of within range.
            if (job.cell < 0 || job.cell >= static_cast<int>(cells.size()) || job.run < 0 || job.run >= runs)
                throw ContentError(name, "line " + std::to_string(i + 2), "cell", "is outside the study");
            if (!played.insert({job.cell, job.run}).second)
                throw ContentError(name, "line " + std::to_string(i + 2), "run", "was played twice");
            jobs.push_back(job);
            results.push_back(shard.results[i]);
        }
    // The pairs in played are distinct and within range, so an equal count proves that no run is
    // missing: 2 cells of 20 runs need 40.
    if (played.size() != cells.size() * static_cast<size_t>(runs))
        throw ContentError("", "", "",
                           "the shards hold " + std::to_string(played.size()) + " of the study's " +
                               std::to_string(cells.size() * static_cast<size_t>(runs)) + " runs");
    return Of(std::move(cells), runs, jobs, results);
}

std::vector<BattleSimulator::Summary> StudyResults::Summaries() const {
    return BattleSimulator::Summarise(cells, runsByCell);
}
