/*
 * Plays kept scripts and simulated battles on the shipped content and compares the text they print
 * with files kept in a recorded folder. Both parameterised tests gather a run's output in a string
 * and hand it to one comparing function, which either checks it line by line or, when an
 * environment variable asks for it, writes it as the new recording. The scripts of one case run in
 * their listed order on a shared data folder, while the simulated runs take their starting
 * progress from the case itself.
 */
#include "app/GameContent.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSession.h"
#include "battle/BattleLayoutReader.h"
#include "battle/sim/BattleSimulator.h"
#include "tests/scripts/KeptScriptOptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// Whole runs compared line by line with what they printed when recorded: any change to what the
// game does, however small, shows up here as a changed dump or a changed simulated run. A change
// meant to alter the game is recorded anew with LT_RECORD_RUNS=1 and its diff read.
namespace {

const std::filesystem::path recordedFolder = std::filesystem::path(LT_SCRIPTS_DIR) / "recorded";

bool recording() {
    // Only the exact value "1" records; unset, empty or "true" compares.
    const char* flag = std::getenv("LT_RECORD_RUNS");
    return flag && std::string(flag) == "1";
}

void expectSameAsRecorded(const std::string& name, const std::string& printed) {
    const std::filesystem::path file = recordedFolder / name;
    // Recording overwrites the file and checks nothing, so the test passes whatever was printed.
    if (recording()) {
        std::filesystem::create_directories(recordedFolder);
        std::ofstream(file) << printed;
        return;
    }
    std::ifstream in(file);
    // A failed ASSERT leaves only this function: after a mismatch in battle_then_quit,
    // factory_purchase is still played and compared.
    ASSERT_TRUE(in) << "no recording " << file << "; run with LT_RECORD_RUNS=1 once";
    std::istringstream expected(std::string(std::istreambuf_iterator<char>(in), {}));
    std::istringstream actual(printed);
    int lineNumber = 0;
    // getline drops the line ends, so "a\nb" and "a\nb\n" count as equal.
    for (std::string want, got; std::getline(expected, want);) {
        ++lineNumber;
        ASSERT_TRUE(std::getline(actual, got)) << name << " ends early at line " << lineNumber;
        ASSERT_EQ(got, want) << name << " line " << lineNumber;
    }
    // The loop stops with the recording, so a third printed line against two recorded ones is
    // caught only here.
    std::string extra;
    EXPECT_FALSE(std::getline(actual, extra)) << name << " prints more than recorded: " << extra;
}

// Each script plays on the data folder the one before it left, as a player's sessions follow each other.
class RecordedScriptsTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(RecordedScriptsTest, PrintTheRecordedLines) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lt-recorded-" + GetParam()[0]);
    // A script that fails to run ends the test before the clean-up below, so leftovers are cleared
    // here too.
    std::filesystem::remove_all(data);
    for (const std::string& script : GetParam()) {
        const LaunchOptions options = KeptScriptOptions(data);
        std::ifstream file(std::string(LT_SCRIPTS_DIR) + "/" + script + ".jsonl");
        std::ostringstream out, errors;
        // Made anew for each script and destroyed before the next one starts on the same data
        // folder.
        ScriptSession session(options, content);
        ASSERT_EQ(ScriptRunner(session, out, errors).Run(file), 0) << errors.str();
        expectSameAsRecorded(script + ".out", out.str());
    }
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RecordedScriptsTest,
    ::testing::Values(std::vector<std::string>{"first_run"}, std::vector<std::string>{"revive_for_gems"},
                      std::vector<std::string>{"ads_rewards"},
                      std::vector<std::string>{"battle_then_quit", "factory_purchase", "after_restart"}),
    [](const auto& info) { return info.param.front(); });

struct SimCase {
    std::string name;
    std::map<std::string, int> savedProgress;
};

// gtest finds this by the argument's type, so it must stay in the same namespace as SimCase.
void PrintTo(const SimCase& c, std::ostream* out) {
    *out << c.name;
}

class RecordedSimulationTest : public ::testing::TestWithParam<SimCase> {};

// Every policy, a few seeds: the run's waves, pay, kills and exact game time.
TEST_P(RecordedSimulationTest, EndsAsRecorded) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    const BattleLayout layout = BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json");
    BattleSimulator::Options options;
    options.seed = 11;
    options.savedProgress = GetParam().savedProgress;
    const BattleSimulator sim(content.config, layout, options);
    std::ostringstream printed;
    for (const BattleSimulator::Cell& cell : sim.Cells()) // the saved world, every policy
        for (int run = 0; run < 3; ++run) {
            const BattleSimulator::RunResult r = sim.RunOne(cell, run);
            // The JSON object sorts its keys, so each line starts with gameSeconds whatever the
            // order here.
            printed << nlohmann::json{{"policy", std::string(UpgradePolicy::Name(cell.policy))},
                                      {"run", run},
                                      {"waves", r.waves},
                                      {"won", r.won},
                                      {"gold", r.gold},
                                      {"gems", r.gems},
                                      {"kills", r.kills},
                                      {"gameSeconds", r.gameSeconds}}
                           .dump()
                    << '\n';
        }
    expectSameAsRecorded("sim_" + GetParam().name + ".out", printed.str());
}

// Worlds count from zero, so World 4 is the fifth. Each name is also part of the recording's file
// name, as in sim_first_world.out.
INSTANTIATE_TEST_SUITE_P(Worlds, RecordedSimulationTest,
                         ::testing::Values(SimCase{"first_world", {}},
                                           SimCase{"fifth_world", {{"World", 4}, {"ATK", 40}, {"HP", 40}}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
