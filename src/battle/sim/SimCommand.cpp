/*
 * Carries out the simulate and merge commands and reads their inputs. RunSimCommand loads the
 * content, checks the worlds and builds one simulator, then either writes one shard's runs or
 * plays the whole study. RunMergeCommand reads such shard files back, and from there both ways go
 * through StudyResults to the same printing and report steps. Broken input is thrown as
 * ContentError, which each command turns into a message and exit code 2.
 */
#include "battle/sim/SimCommand.h"

#include "battle/BattleLayoutReader.h"
#include "battle/sim/HtmlReport.h"
#include "battle/sim/ShardFile.h"
#include "battle/sim/SimReport.h"
#include "battle/sim/StudyResults.h"
#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "game/ContentLoader.h"

#include <charconv>
#include <fstream>
#include <iterator>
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

// The job list is stored first and then played from the file itself, so the results line up with
// the jobs that Write pairs them with.
void PlayShard(const BattleSimulator& simulator, BattleSimulator::Shard shard, bool json, std::ostream& out) {
    ShardFile file{ShardFile::Describe(simulator), shard, json, simulator.Jobs(shard), {}};
    file.results = simulator.RunJobs(file.jobs);
    file.Write(out);
}

// Does nothing without a path. The script is read before the page is opened, because opening
// empties an existing report; a missing script thus leaves the old one as it was.
void WriteReport(const StudyResults& study, const std::optional<std::filesystem::path>& report) {
    if (!report) return;
    std::ifstream script(LT_CHART_SCRIPT, std::ios::binary);
    if (!script) throw ContentError(LT_CHART_SCRIPT, "", "", "cannot be read: the report needs its charts");
    const std::string chartScript((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    std::ofstream page(*report, std::ios::trunc);
    HtmlReport::Write(page, study, chartScript);
    // A failed open leaves the stream in a failed state that writing does not clear, so this one
    // check covers it along with write errors met so far.
    if (!page) throw ContentError(report->string(), "", "", "cannot be written");
}

void PlayWhole(const BattleSimulator& simulator, const SimRequest& request, std::ostream& out) {
    // Kept in a variable because StudyResults::Of needs the jobs beside the results to know where
    // each one goes.
    const auto jobs = simulator.Jobs({});
    const StudyResults study =
        StudyResults::Of(simulator.Cells(), simulator.options().runs, jobs, simulator.RunJobs(jobs));
    // Printed before the report is written, so a report that fails still leaves the summaries in
    // out, though the exit code is 2.
    SimReport::Print(out, study.Summaries(), request.json);
    WriteReport(study, request.report);
}

// from_chars stops at the first character that does not fit, so the end is compared too: "3x" is
// refused. Empty text, a leading space or plus sign, and a number too large for int give an error.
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
        // The type is tested first because get would throw the library's own exception on a
        // string, which the commands do not catch. 12 passes; 12.0, -1 and 2147483648 are refused.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
            value.get<int64_t>() > std::numeric_limits<int>::max())
            throw ContentError(name, "", key, "must be a whole number from 0");
        progress[key] = value.get<int>();
    }
    return progress;
}

// "2/4" gives index 2 of count 4. "0/4", "5/4" and "2/" give none, and so does "1/2/3", since
// everything after the first slash must be one number.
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
        // With 3 worlds, 3 is refused and the message gives 0 to 2. An empty list passes.
        for (int world : request.worlds)
            if (world < 0 || static_cast<size_t>(world) >= content.worlds.size()) {
                errors << "--world " << world << " is not a world: they are 0 to "
                       << content.worlds.size() - 1 << '\n';
                return badInput;
            }
        const BattleLayout layout =
            BattleLayoutReader::ReadFile(request.assetsFolder / "scene" / "battle.json");
        const BattleSimulator simulator(content, layout, OptionsOf(request));
        if (request.shard)
            PlayShard(simulator, *request.shard, request.json, out);
        else
            PlayWhole(simulator, request, out);
        return 0;
    } catch (const ContentError& e) {
        errors << e.what() << '\n';
        return badInput;
    }
}

int RunMergeCommand(const std::vector<std::filesystem::path>& files,
                    const std::optional<std::filesystem::path>& report, std::ostream& out,
                    std::ostream& errors) {
    try {
        // Each shard keeps its file's name beside it so that Merge can name the file at fault.
        std::vector<std::pair<std::string, ShardFile>> shards;
        for (const auto& file : files) {
            std::ifstream in(file);
            if (!in) throw ContentError(file.string(), "", "", "cannot be read");
            shards.emplace_back(file.string(), ShardFile::Read(in, file.string()));
        }
        const StudyResults study = StudyResults::Merge(shards);
        // Merge throws on an empty list, so a first shard exists by now. Its flag alone decides
        // the output form; the shards are not compared on it.
        SimReport::Print(out, study.Summaries(), shards.front().second.json);
        WriteReport(study, report);
        return 0;
    } catch (const ContentError& e) {
        errors << e.what() << '\n';
        return badInput;
    }
}
