/*
 * Plays a small battle study whole and again in shards, and checks that the merged shards report
 * the same figures. The fixture prepares two worlds, Simulator turns a StudyShape into a
 * configured simulator, and ThroughText passes a shard's results through the written form before
 * StudyResults::Merge receives them. Wall times are zeroed on both paths before the studies are
 * built, since they differ from run to run. The remaining tests cover shard sets that must be
 * refused, numbers in a shard header, the merge command with real files, and the "k/n" argument.
 */
#include "BattleTestContent.h"
#include "battle/BattleLayoutReader.h"
#include "battle/sim/BattleSimulator.h"
#include "battle/sim/ShardFile.h"
#include "battle/sim/SimCommand.h"
#include "battle/sim/SimReport.h"
#include "battle/sim/StudyResults.h"
#include "game/ContentError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace battle_test {
namespace {

using KIND = UpgradePolicy::KIND;

struct StudyShape {
    const char* name;
    std::vector<int> worlds;
    std::vector<int> factoryLevels;
    std::vector<KIND> policies;
    int runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StudyShape. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StudyShape& c, std::ostream* out) {
    *out << c.name;
}

// The returned text becomes part of the test's name, so a shape's name must be unique in its suite
// and hold only letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<StudyShape>& info) {
    return info.param.name;
}

// Wall time is measured, not played: it is the one figure two runs of a study may differ in.
void ForgetWallTime(std::vector<BattleSimulator::RunResult>& results) {
    for (auto& r : results)
        r.wallSeconds = 0;
}

class StudyShardTest : public testing::TestWithParam<StudyShape> {
protected:
    // The worlds are edited after the content is made and before Simulator reads them. The first
    // lists 6 waves of 4 enemies, 24 in all, and the second 5 waves of 6, 30 in all.
    StudyShardTest()
        : content(MakeContent()), layout(BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json")) {
        EnemyInWorld& first = content.worlds[0];
        first.worldStartDelay = 0;
        // Long enough for the turret to meet the enemies: they walk 6.6 s before they attack.
        const Turn turn = TurnOf({"Walker", "Walker", "Shooter", "Walker"}, 1.5f, 0.5f);
        first.listEnemyWave.assign(6, {{turn}});
        EnemyInWorld second = first; // a harder world: more of the same per turn
        second.listEnemyWave.assign(
            5, {{TurnOf({"Walker", "Shooter", "Walker", "Shooter", "Walker", "Walker"}, 1.2f, 0.5f)}});
        // The braces copy both worlds before the vector is replaced, so reading first, a reference
        // into that same vector, still works here. It must not be used after this line.
        content.worlds = {first, second};
    }

    // Apart from the shape, the options are fixed, the seed among them, so simulators built from
    // one shape play the same study and their results can be compared.
    BattleSimulator Simulator(const StudyShape& shape) const {
        BattleSimulator::Options o;
        o.runs = shape.runs;
        o.seed = 7;
        o.threads = 2;
        o.worlds = shape.worlds;
        o.factoryLevels = shape.factoryLevels;
        o.policies = shape.policies;
        o.maxGameSeconds = 90;
        return BattleSimulator(content, layout, o);
    }

    // The shard's output as `sim --shard` writes it, read back as `sim merge` reads it.
    static ShardFile ThroughText(const BattleSimulator& sim, BattleSimulator::Shard shard) {
        // The results start empty and are filled from file.jobs on the next line, so the text
        // carries the same job list that was played.
        ShardFile file{ShardFile::Describe(sim), shard, true, sim.Jobs(shard), {}};
        file.results = sim.RunJobs(file.jobs);
        ForgetWallTime(file.results);
        std::stringstream text;
        file.Write(text);
        return ShardFile::Read(text, "shard-" + std::to_string(shard.index));
    }

    // Both sides go through the same report settings, so a difference in the text comes from the
    // study itself.
    static std::string Printed(const StudyResults& study) {
        std::ostringstream out;
        SimReport::Print(out, study.Summaries(), true);
        return out.str();
    }

    ContentLoader::Content content;
    BattleLayout layout;
};

TEST_P(StudyShardTest, FourShardsMergedPrintWhatOneRunPrints) {
    const BattleSimulator sim = Simulator(GetParam());
    // An empty shard value stands for the undivided study, which gives the list the shards are
    // measured against.
    const auto jobs = sim.Jobs({});
    auto results = sim.RunJobs(jobs);
    // Has to come before the study is built from these results. ThroughText does the same for the
    // shards.
    ForgetWallTime(results);
    const StudyResults whole = StudyResults::Of(sim.Cells(), GetParam().runs, jobs, results);

    std::vector<std::pair<std::string, ShardFile>> shards;
    size_t jobsInShards = 0;
    for (int index : {3, 1, 4, 2}) { // the order the batch engine finished them in
        shards.emplace_back("shard-" + std::to_string(index), ThroughText(sim, {index, 4}));
        jobsInShards += shards.back().second.jobs.size();
    }
    EXPECT_EQ(jobsInShards, jobs.size()) << "every run is in exactly one shard";
    // The shards arrive as 3, 1, 4, 2, yet the checks below compare runs by position, so the merge
    // must restore the order of cells and runs.
    const StudyResults merged = StudyResults::Merge(shards);

    EXPECT_EQ(Printed(merged), Printed(whole));
    // Stops the test on a mismatch, because the loop indexes merged with the cell count of whole.
    ASSERT_EQ(merged.runsByCell.size(), whole.runsByCell.size());
    for (size_t c = 0; c < whole.runsByCell.size(); ++c)
        for (size_t r = 0; r < whole.runsByCell[c].size(); ++r) {
            const auto& a = merged.runsByCell[c][r];
            const auto& b = whole.runsByCell[c][r];
            EXPECT_EQ(a.killsByWave, b.killsByWave);
            EXPECT_EQ(a.damageByWave, b.damageByWave) << "doubles survive the text exactly";
            // The kill total must agree with its waves. Checking one side is enough, as the waves
            // of both were just compared.
            EXPECT_EQ(std::accumulate(b.killsByWave.begin(), b.killsByWave.end(), 0), b.kills);
        }
    // Guards against an empty success: two studies in which nothing was killed would also match.
    EXPECT_GT(whole.Summaries().front().kills, 0);
}

// FewerRunsThanShards has one cell and 2 runs for 4 shards, so at least two shards hold no job and
// must still be written, read and merged. LevelsByPolicies crosses 3 levels with 2 policies.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StudyShardTest,
    testing::Values(StudyShape{"OneWorldThreePolicies", {0}, {0}, UpgradePolicy::All(), 5},
                    StudyShape{"TwoWorldsTwoLevels", {0, 1}, {0, 6}, {KIND::BALANCED}, 3},
                    StudyShape{"FewerRunsThanShards", {1}, {0}, {KIND::ATTACK_FIRST}, 2},
                    StudyShape{
                        "LevelsByPolicies", {1}, {0, 3, 9}, {KIND::CHEAPEST_FIRST, KIND::BALANCED}, 2}),
    NameOf);

// Three levels with one world and one policy give three summaries, in the order the levels are
// listed. Level 0 costs nothing and the gold must grow strictly, while kills may tie.
TEST_F(StudyShardTest, FactoryLevelsAreBoughtAtTheFactorysPrices) {
    const BattleSimulator sim = Simulator({"", {1}, {0, 4, 12}, {KIND::BALANCED}, 2});
    const auto summaries = sim.Run();
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_EQ(summaries[0].factoryGold, 0);
    EXPECT_GT(summaries[1].factoryGold, 0);
    EXPECT_GT(summaries[2].factoryGold, summaries[1].factoryGold);
    EXPECT_GE(summaries[2].kills, summaries[0].kills) << "a stronger turret kills no fewer";
}

struct BrokenMerge {
    const char* name;
    std::vector<int> shards; // the shard indexes handed to merge, of 3
    bool otherStudy;         // the last one comes from a study with another seed
};

TEST_F(StudyShardTest, MergeRefusesShardsThatDoNotMakeOneStudy) {
    const BattleSimulator sim = Simulator({"", {0}, {0}, {KIND::BALANCED}, 3});
    BattleSimulator::Options other = sim.options();
    other.seed = 8;
    // Differs from sim in the seed alone. The "mixed" case has the full set 1, 2, 3, so the
    // refusal must come from the study and not from the indexes.
    const BattleSimulator otherSim(content, layout, other);
    const BrokenMerge cases[] = {{"missing", {1, 3}, false},
                                 {"repeated", {1, 2, 2, 3}, false},
                                 {"mixed", {1, 2, 3}, true},
                                 {"none", {}, false}};
    for (const BrokenMerge& c : cases) {
        std::vector<std::pair<std::string, ShardFile>> shards;
        // With no shards the loop is skipped and Merge receives an empty list, which it must
        // refuse too.
        for (size_t i = 0; i < c.shards.size(); ++i) {
            const bool fromOther = c.otherStudy && i + 1 == c.shards.size();
            shards.emplace_back("f" + std::to_string(i),
                                ThroughText(fromOther ? otherSim : sim, {c.shards[i], 3}));
        }
        EXPECT_THROW(StudyResults::Merge(shards), ContentError) << c.name;
    }
}

// A shard file comes from outside: numbers that an int cannot hold are refused, not converted.
TEST(ShardFileReadTest, RefusesNumbersThatAreNoInt) {
    // The two long positive values are 2^63, one past the signed 64-bit range, and 2^64 - 1, which
    // a plain conversion could turn into -1. The negative one is a single step below the smallest
    // 32-bit int. A fraction and a quoted number are refused as well.
    for (const char* shard : {"[1.5e34, 2]", "[1, 9223372036854775808]", "[1, 18446744073709551615]",
                              "[0.5, 2]", "[-2147483649, 2]", "[\"1\", 2]"}) {
        std::istringstream text(std::string("{\"study\": {}, \"shard\": ") + shard + ", \"json\": false}\n");
        EXPECT_THROW(ShardFile::Read(text, "shard"), ContentError) << shard;
    }
    // The same header with a fitting pair is read, which shows that the refusals above are due to
    // the numbers and not to the empty study.
    std::istringstream good("{\"study\": {}, \"shard\": [2, 4], \"json\": false}\n");
    EXPECT_EQ(ShardFile::Read(good, "shard").shard.count, 4);
}

TEST_F(StudyShardTest, TheMergeCommandReadsShardFilesAndSaysWhatIsWrong) {
    const BattleSimulator sim = Simulator({"", {0}, {0}, {KIND::BALANCED}, 2});
    const auto folder = std::filesystem::temp_directory_path() / "lt_study_shards";
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> files;
    std::vector<std::pair<std::string, ShardFile>> shards;
    for (int index : {1, 2}) {
        files.push_back(folder / ("shard-" + std::to_string(index) + ".jsonl"));
        shards.emplace_back(files.back().string(), ThroughText(sim, {index, 2}));
        // The stream closes at the end of each pass, so the file is complete on disk before the
        // merge command opens it.
        std::ofstream out(files.back());
        shards.back().second.Write(out);
    }
    std::ostringstream out, errors;
    EXPECT_EQ(RunMergeCommand(files, std::nullopt, out, errors), 0) << errors.str();
    EXPECT_EQ(out.str(), Printed(StudyResults::Merge(shards)));

    // The temporary stream is destroyed at the end of this statement, which flushes the file
    // before it is read.
    std::ofstream(folder / "garbage.jsonl") << "{\"study\": 1}\nnot json\n";
    std::ostringstream out2, errors2;
    // A valid first file does not rescue the merge: the command returns 2, and the error text must
    // name the file at fault.
    EXPECT_EQ(RunMergeCommand({files[0], folder / "garbage.jsonl"}, std::nullopt, out2, errors2), 2);
    EXPECT_NE(errors2.str().find("garbage.jsonl"), std::string::npos) << errors2.str();
    std::filesystem::remove_all(folder);
}

struct ShardText {
    const char* text;
    bool valid;
};

// Both bounds of k are tested, 1 and n. The refused texts cover k outside that range, zero shards,
// a missing slash, and characters before or after the numbers.
TEST(ShardParseTest, KOfNWithKFromOne) {
    const ShardText cases[] = {{"1/4", true},   {"4/4", true},  {"0/4", false},
                               {"5/4", false},  {"1/0", false}, {"a/4", false},
                               {"1/4x", false}, {"14", false},  {"-1/4", false}};
    for (const ShardText& c : cases)
        EXPECT_EQ(ParseShard(c.text).has_value(), c.valid) << c.text;
    EXPECT_EQ(ParseShard("3/8")->index, 3);
    EXPECT_EQ(ParseShard("3/8")->count, 8);
}

} // namespace
} // namespace battle_test
