/*
 * Checks the battle simulator from a batch of seeded runs down to the helpers around it. The
 * fixture loads the real battle layout but pairs it with small hand-made content, so a run is
 * short and its outcome can be steered through a few stats. Repeated batches and single runs must
 * give equal figures, which holds only while all chance comes from the seed. The other tests feed
 * in runs, summaries, names or files directly and need no simulated battle.
 */
#include "battle/sim/BattleSimulator.h"
#include "BattleTestContent.h"
#include "battle/BattleLayoutReader.h"
#include "battle/sim/SimCommand.h"
#include "battle/sim/SimReport.h"
#include "game/ContentError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace battle_test {
namespace {

class BattleSimulatorTest : public testing::Test {
protected:
    BattleSimulatorTest()
        : content(MakeContent()), layout(BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json")) {
        // The waves begin at once, so the short game time given to a run is not spent on the
        // world's opening delay.
        content.worlds[0].worldStartDelay = 0;
        // Long enough for the enemies to reach the turret: they walk 6.6 s before they attack.
        const Turn turn = TurnOf({"Walker", "Walker", "Shooter", "Walker", "Walker", "Shooter"}, 0.5f, 0.5f);
        content.worlds[0].listEnemyWave.assign(waves, {{turn}});
        // Only the first wave gets a range, 0.5 to 2 s between units; the others keep a fixed 0.5
        // s. The drawn waits let the seed change the course of a run.
        content.worlds[0].listEnemyWave[0].listEnemyTurn[0].maxInterval = 2;
    }
    BattleSimulator::Options options(int threads) {
        BattleSimulator::Options o;
        o.runs = 6;
        o.seed = 11;
        o.threads = threads;
        o.maxGameSeconds = 120;
        return o;
    }

    static constexpr int waves = 10;
    ContentLoader::Content content;
    BattleLayout layout;
};

// Six runs are shared out to one thread and then to three. Equal summaries mean a run's result may
// depend neither on the thread that plays it nor on the order in which runs finish. wallSeconds is
// not compared.
TEST_F(BattleSimulatorTest, TheFiguresDoNotDependOnTheNumberOfThreads) {
    const auto one = BattleSimulator(content, layout, options(1)).Run();
    const auto three = BattleSimulator(content, layout, options(3)).Run();
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(three.size(), 3u);
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].policy, three[i].policy);
        EXPECT_EQ(one[i].wavesMin, three[i].wavesMin);
        EXPECT_DOUBLE_EQ(one[i].wavesMedian, three[i].wavesMedian);
        EXPECT_DOUBLE_EQ(one[i].winRate, three[i].winRate);
        EXPECT_DOUBLE_EQ(one[i].gold, three[i].gold);
        EXPECT_DOUBLE_EQ(one[i].kills, three[i].kills);
        EXPECT_DOUBLE_EQ(one[i].gameSeconds, three[i].gameSeconds);
        // Without these two checks, batches in which nothing happened would also compare as equal.
        EXPECT_GT(one[i].kills, 0);
        EXPECT_GT(one[i].gameSeconds, 0);
    }
}

// The same cell and run number are played twice on one simulator, so RunOne may not carry state
// from one call to the next. Changing either argument of SeedOf alone must also change the seed.
TEST_F(BattleSimulatorTest, ARunIsItsSeedsAndDiffersFromItsNeighbours) {
    const BattleSimulator sim(content, layout, options(1));
    const BattleSimulator::Cell cell{0, 0, UpgradePolicy::KIND::BALANCED};
    const auto a = sim.RunOne(cell, 2);
    const auto b = sim.RunOne(cell, 2);
    EXPECT_EQ(a.kills, b.kills);
    EXPECT_EQ(a.killsByWave, b.killsByWave);
    EXPECT_DOUBLE_EQ(a.gameSeconds, b.gameSeconds);
    EXPECT_NE(BattleSimulator::SeedOf(11, 0), BattleSimulator::SeedOf(11, 1));
    EXPECT_NE(BattleSimulator::SeedOf(11, 0), BattleSimulator::SeedOf(12, 0));
}

TEST_F(BattleSimulatorTest, AStrongTurretWinsTheWorldAndAWeakOneDies) {
    auto strong = options(2);
    // These saved levels are the only difference from the default options, so the win comes from
    // the upgrades and not from easier content.
    strong.savedProgress = {{"ATK", 40}, {"ATK_SPEED", 3}, {"HP", 400}};
    const auto won = BattleSimulator(content, layout, strong).Run();
    EXPECT_DOUBLE_EQ(won[0].winRate, 1);
    EXPECT_EQ(won[0].wavesMin, waves) << "a won world counts all its waves";
    // The content is changed between the two batches, and the second simulator is built after the
    // change without the saved levels. With an attack of 0 the turret cannot clear its enemies.
    content.turretConfig.ATK[0].startValue = 0;
    const auto lost = BattleSimulator(content, layout, options(2)).Run();
    EXPECT_DOUBLE_EQ(lost[0].winRate, 0);
    // Checking the maximum means that even the best of the six runs falls short of ten waves.
    EXPECT_LT(lost[0].wavesMax, waves);
}

// The waves reached by each run, deliberately unsorted in the cases, and the median expected from
// them.
struct SummaryCase {
    std::vector<int> waves;
    double median;
};

// An odd count takes the middle value, so 3, 1, 2 gives 2. An even count takes the mean of the
// middle two, so 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5. A single run is its own median.
TEST(BattleSimulatorSummaryTest, SummariesTakeTheMedianAndTheMeans) {
    for (const SummaryCase& c : {SummaryCase{{3, 1, 2}, 2}, {{4, 1, 3, 2}, 2.5}, {{7}, 7}}) {
        std::vector<BattleSimulator::RunResult> runs;
        // RunResult is filled by position, so a change in its member order must be followed here.
        // Gold is ten times the waves, which makes its mean easy to derive: 3, 1, 2 gives 60 / 3 =
        // 20.
        for (int w : c.waves)
            runs.push_back({w, w == 7, 10 * w, w, 2 * w, 1.0 * w, 0.5, 0, {}, {}});
        const auto s = BattleSimulator::Summarise("balanced", runs);
        EXPECT_DOUBLE_EQ(s.wavesMedian, c.median);
        EXPECT_EQ(s.wavesMin, *std::min_element(c.waves.begin(), c.waves.end()));
        EXPECT_EQ(s.wavesMax, *std::max_element(c.waves.begin(), c.waves.end()));
        double sum = 0;
        for (int w : c.waves)
            sum += w;
        EXPECT_DOUBLE_EQ(s.gold, 10 * sum / static_cast<double>(c.waves.size()));
        // Each run took 0.5, so the mean stays 0.5 for any number of runs, while a sum would give
        // 1.5 for three.
        EXPECT_DOUBLE_EQ(s.wallSeconds, 0.5);
    }
}

TEST(SimReportTest, JsonLinesCarryEveryMember) {
    BattleSimulator::Summary s;
    s.policy = "cheapest";
    s.runs = 3;
    std::ostringstream out;
    SimReport::Print(out, {s, s}, true);
    std::istringstream lines(out.str());
    std::string line;
    int count = 0;
    // Each line has to parse as a complete JSON value by itself; a line that does not makes parse
    // throw and fails the test.
    while (std::getline(lines, line)) {
        const auto json = nlohmann::json::parse(line);
        for (const char* member :
             {"world", "factoryLevel", "factoryGold", "policy", "runs", "wavesMin", "wavesMedian", "wavesMax",
              "winRate", "gold", "gems", "kills", "gameSeconds", "wallSeconds"})
            EXPECT_TRUE(json.contains(member)) << member;
        EXPECT_EQ(json["policy"], "cheapest");
        ++count;
    }
    EXPECT_EQ(count, 2);
    std::ostringstream table;
    SimReport::Print(table, {s}, false);
    EXPECT_NE(table.str().find("cheapest"), std::string::npos);
}

TEST(UpgradePolicyTest, NamesReadBack) {
    for (UpgradePolicy::KIND kind : UpgradePolicy::All())
        EXPECT_EQ(UpgradePolicy::Parse(UpgradePolicy::Name(kind)), kind);
    // An unknown name gives an empty result that tests as false, not a default policy.
    EXPECT_FALSE(UpgradePolicy::Parse("greedy"));
}

struct ProgressCase {
    const char* text;
    bool valid;
};

TEST(SavedProgressTest, OnlyWholeValuesByKeyAreAccepted) {
    const auto file = std::filesystem::temp_directory_path() / "lt_sim_progress.json";
    // The rejected texts cover a fraction, a negative number, an array in place of an object, and
    // JSON that breaks off.
    const ProgressCase cases[] = {{R"({"ATK": 3, "World": 1})", true},
                                  {R"({"ATK": 1.5})", false},
                                  {R"({"ATK": -1})", false},
                                  {R"([1, 2])", false},
                                  {"{", false}};
    for (const ProgressCase& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read, and opening it again replaces the previous case.
        std::ofstream(file) << c.text;
        if (c.valid) {
            const auto progress = ReadSavedProgress(file);
            EXPECT_EQ(progress.at("ATK"), 3);
            EXPECT_EQ(progress.at("World"), 1);
        } else {
            // Broken JSON has to arrive as ContentError too, so a caller needs to handle just one
            // kind of exception.
            EXPECT_THROW(ReadSavedProgress(file), ContentError) << c.text;
        }
    }
    std::filesystem::remove(file);
}

// The failure must come back as an exit code with a message in the error stream, not as an
// exception that leaves RunSimCommand. The test relies on the named folder not existing.
TEST(SimCommandTest, ABrokenContentFolderExitsWithTwoAndSaysWhy) {
    SimRequest request;
    request.assetsFolder = std::filesystem::temp_directory_path() / "lt_no_such_assets";
    std::ostringstream out, errors;
    EXPECT_EQ(RunSimCommand(request, out, errors), 2);
    EXPECT_FALSE(errors.str().empty());
}

} // namespace
} // namespace battle_test
