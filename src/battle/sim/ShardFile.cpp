/*
 * Turns one shard's runs into lines of JSON and back. Write puts out a header object and then one
 * RunLine object per job; Read takes the header from the first line and passes the later ones to
 * ResultOf, so the keys in those two helpers must match. Describe makes the study object kept in
 * the header, and CellsOf rebuilds the list of cells from it.
 */
#include "battle/sim/ShardFile.h"

#include "game/ContentError.h"
#include "platform/base/JsonText.h"

namespace {

// The line carries the job's cell and run beside the figures, so a merge can place the result
// without knowing how the jobs were shared out.
nlohmann::json RunLine(const BattleSimulator::Job& job, const BattleSimulator::RunResult& r) {
    return nlohmann::json{{"cell", job.cell},
                          {"run", job.run},
                          {"waves", r.waves},
                          {"won", r.won},
                          {"gold", r.gold},
                          {"gems", r.gems},
                          {"kills", r.kills},
                          {"gameSeconds", r.gameSeconds},
                          {"wallSeconds", r.wallSeconds},
                          {"factoryGold", r.factoryGold},
                          {"killsByWave", r.killsByWave},
                          {"damageByWave", r.damageByWave}};
}

// A missing member makes at throw and a wrong type makes get throw; Read catches both and adds the
// file and line.
BattleSimulator::RunResult ResultOf(const nlohmann::json& line) {
    BattleSimulator::RunResult r;
    r.waves = lt::intOf(line.at("waves"));
    r.won = line.at("won").get<bool>();
    r.gold = lt::intOf(line.at("gold"));
    r.gems = lt::intOf(line.at("gems"));
    r.kills = lt::intOf(line.at("kills"));
    r.gameSeconds = line.at("gameSeconds").get<double>();
    r.wallSeconds = line.at("wallSeconds").get<double>();
    r.factoryGold = lt::intOf(line.at("factoryGold"));
    r.killsByWave = lt::intsOf(line.at("killsByWave"));
    r.damageByWave = line.at("damageByWave").get<std::vector<double>>();
    return r;
}

} // namespace

// Merging compares this whole object, so shards that differ in a value written here are refused.
// The thread count is left out and may differ between shards. Cells keep their order because a job
// names its cell by index.
nlohmann::json ShardFile::Describe(const BattleSimulator& simulator) {
    const BattleSimulator::Options& o = simulator.options();
    nlohmann::json cells = nlohmann::json::array();
    for (const BattleSimulator::Cell& c : simulator.Cells())
        cells.push_back(nlohmann::json{
            {"world", c.world}, {"factoryLevel", c.factoryLevel}, {"policy", UpgradePolicy::Name(c.policy)}});
    return nlohmann::json{{"seed", o.seed},
                          {"runs", o.runs},
                          {"maxGameSeconds", o.maxGameSeconds},
                          {"buyEverySeconds", o.buyEverySeconds},
                          {"progress", o.savedProgress},
                          {"cells", cells}};
}

// Keeps the stored order, on which the cell indices of the jobs depend. Policies are stored by
// name and must be ones that Parse knows.
std::vector<BattleSimulator::Cell> ShardFile::CellsOf(const nlohmann::json& study, const std::string& file) {
    std::vector<BattleSimulator::Cell> cells;
    try {
        for (const auto& c : study.at("cells")) {
            const auto policy = UpgradePolicy::Parse(c.at("policy").get<std::string>());
            if (!policy) throw ContentError(file, "study", "policy", "names no policy");
            cells.push_back({lt::intOf(c.at("world")), lt::intOf(c.at("factoryLevel")), *policy});
        }
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file, "study", "cells", e.what());
    } catch (const std::invalid_argument& e) {
        throw ContentError(file, "study", "cells", e.what());
    }
    return cells;
}

void ShardFile::Write(std::ostream& out) const {
    // dump without an indent keeps an object on one line and escapes line breaks inside strings,
    // which Read needs because it parses line by line.
    out << nlohmann::json{{"study", study}, {"shard", {shard.index, shard.count}}, {"json", json}}.dump()
        << '\n';
    for (size_t i = 0; i < jobs.size(); ++i)
        out << RunLine(jobs[i], results[i]).dump() << '\n';
}

ShardFile ShardFile::Read(std::istream& in, const std::string& file) {
    ShardFile shardFile;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string where = "line " + std::to_string(number);
        const nlohmann::json line = lt::parseJsonOrDiscarded(text);
        if (line.is_discarded() || !line.is_object())
            throw ContentError(file, where, "", "is not a JSON object");
        try {
            if (number == 1) {
                shardFile.study = line.at("study");
                shardFile.shard = {lt::intOf(line.at("shard").at(0)), lt::intOf(line.at("shard").at(1))};
                shardFile.json = line.at("json").get<bool>();
                continue;
            }
            // Job and result are added in the same pass, which keeps result i with job i. Should
            // ResultOf throw after the job is added, the half-filled shardFile is dropped with the
            // exception.
            shardFile.jobs.push_back({lt::intOf(line.at("cell")), lt::intOf(line.at("run"))});
            shardFile.results.push_back(ResultOf(line));
        } catch (const nlohmann::json::exception& e) {
            throw ContentError(file, where, "", e.what());
        } catch (const std::invalid_argument& e) {
            throw ContentError(file, where, "", e.what());
        }
    }
    // An empty file never enters the loop and leaves study null, so it is caught here.
    if (shardFile.study.is_null())
        throw ContentError(file, "line 1", "study", "is missing: not a shard's output");
    return shardFile;
}
