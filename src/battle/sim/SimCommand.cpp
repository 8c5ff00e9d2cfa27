#include "battle/sim/SimCommand.h"

#include "battle/BattleLayoutReader.h"
#include "battle/sim/ShardFile.h"
#include "battle/sim/SimReport.h"
#include "battle/sim/StudyResults.h"
#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "game/ContentLoader.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

constexpr int badInput = 2;

BattleSimulator::Options OptionsOf(const SimRequest& request) {
    BattleSimulator::Options options;
    options.runs = request.runs;
    options.seed = request.seed;
    options.threads = request.threads;
    options.policies = request.policies;
    options.worlds = request.worlds;
    options.factoryLevels = request.factoryLevels;
    options.assetsFolder = request.assetsFolder;
    if (request.progressFile) options.savedProgress = ReadSavedProgress(*request.progressFile);
    return options;
}

void PlayShard(const BattleSimulator& simulator, BattleSimulator::Shard shard, bool json, std::ostream& out) {
    ShardFile file{ShardFile::Describe(simulator), shard, json, simulator.Jobs(shard), {}};
    file.results = simulator.RunJobs(file.jobs);
    file.Write(out);
}

void PlayWhole(const BattleSimulator& simulator, bool json, std::ostream& out) {
    const auto jobs = simulator.Jobs({});
    const StudyResults study =
        StudyResults::Of(simulator.Cells(), simulator.options().runs, jobs, simulator.RunJobs(jobs));
    SimReport::Print(out, study.Summaries(), json);
}

bool ParseWhole(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::map<std::string, int> ReadSavedProgress(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const nlohmann::json root = ReadContentJson(file, name);
    if (!root.is_object()) throw ContentError(name, "", "", "must be one JSON object");
    std::map<std::string, int> progress;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
            value.get<int64_t>() > std::numeric_limits<int>::max())
            throw ContentError(name, "", key, "must be a whole number from 0");
        progress[key] = value.get<int>();
    }
    return progress;
}

std::optional<BattleSimulator::Shard> ParseShard(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    BattleSimulator::Shard shard;
    const std::string_view all(text);
    if (!ParseWhole(all.substr(0, slash), shard.index) || !ParseWhole(all.substr(slash + 1), shard.count))
        return std::nullopt;
    if (shard.count < 1 || shard.index < 1 || shard.index > shard.count) return std::nullopt;
    return shard;
}

int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& errors) {
    try {
        const ContentLoader::Content content = ContentLoader(request.assetsFolder / "config").Load();
        const BattleLayout layout =
            BattleLayoutReader::ReadFile(request.assetsFolder / "scene" / "battle.json");
        const BattleSimulator simulator(content, layout, OptionsOf(request));
        if (request.shard)
            PlayShard(simulator, *request.shard, request.json, out);
        else
            PlayWhole(simulator, request.json, out);
        return 0;
    } catch (const ContentError& e) {
        errors << e.what() << '\n';
        return badInput;
    }
}

int RunMergeCommand(const std::vector<std::filesystem::path>& files, std::ostream& out,
                    std::ostream& errors) {
    try {
        std::vector<std::pair<std::string, ShardFile>> shards;
        for (const auto& file : files) {
            std::ifstream in(file);
            if (!in) throw ContentError(file.string(), "", "", "cannot be read");
            shards.emplace_back(file.string(), ShardFile::Read(in, file.string()));
        }
        const StudyResults study = StudyResults::Merge(shards);
        SimReport::Print(out, study.Summaries(), shards.front().second.json);
        return 0;
    } catch (const ContentError& e) {
        errors << e.what() << '\n';
        return badInput;
    }
}
