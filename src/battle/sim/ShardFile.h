#pragma once

#include "battle/sim/BattleSimulator.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// What one shard of a study writes, so that the shards' files merge into the whole study:
// a first line naming the study (its shape and seed), the shard and the output form, then one
// JSON line per run played, with every figure a summary or a report is made of.
struct ShardFile {
    nlohmann::json study; // equal in every shard of one study
    BattleSimulator::Shard shard;
    bool json = false; // the output form the study was asked for
    std::vector<BattleSimulator::Job> jobs;
    std::vector<BattleSimulator::RunResult> results; // result i belongs to job i

    // The study's description: seed, runs per cell, limits, saved progress and cells.
    static nlohmann::json Describe(const BattleSimulator& simulator);
    // The cells of a described study; throws ContentError naming `file` when one is malformed.
    static std::vector<BattleSimulator::Cell> CellsOf(const nlohmann::json& study, const std::string& file);

    void Write(std::ostream& out) const;
    // Throws ContentError naming the file and the line of the first fault.
    static ShardFile Read(std::istream& in, const std::string& file);
};
