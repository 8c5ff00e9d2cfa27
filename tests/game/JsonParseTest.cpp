/*
 * Checks the tool that turns one named world of a game config into a world record, through Parse()
 * and through RunCommand(), which also writes the record to a file. A row of counts becomes a list
 * of unit names, with the column number choosing the kind from enemyList. Faulty content has to
 * end in a ContentError naming the record and the field, or in a nonzero exit code with the output
 * left alone. Small worlds are written as text into a scratch folder, and the last test compares
 * the shipped files with each other.
 */
#include "game/JsonParse.h"

#include "game/ContentError.h"
#include "game/ContentLoader.h"
#include "platform/base/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixture = fs::path(LT_TEST_DATA_DIR) / "config" / "json_parse" / "GameConfig.json";
// The order matters: column 0 counts Grunt, column 1 Runner and column 2 Brute, and a column 3
// would have no kind to go to.
const std::vector<std::string> kKinds = {"Grunt", "Runner", "Brute"};

JsonParse ParserFor(const fs::path& file, std::vector<std::string> kinds = kKinds) {
    JsonParse parser;
    parser.fileName = file.string();
    parser.enemyList = std::move(kinds);
    return parser;
}

ContentError ParseError(JsonParse& parser, const std::string& worldName) {
    try {
        parser.Parse(worldName, 1);
    } catch (const ContentError& error) {
        return error;
    }
    // Reached when nothing was thrown. The failure is recorded and an empty error returned, so the
    // caller's own checks still have a value to compare.
    ADD_FAILURE() << worldName << " parsed";
    return ContentError("", "", "", "");
}

// A scratch folder for files the tests write.
class Scratch {
public:
    // The process id keeps test processes that run at the same time apart. Two Scratch objects
    // alive in one process would share the folder, and the second would wipe the first one's
    // files.
    Scratch() : folder_(fs::temp_directory_path() / ("lt_json_parse_" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~Scratch() { fs::remove_all(folder_); }

    fs::path Path(const std::string& name) const { return folder_ / name; }
    fs::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the path reaches a parser.
        std::ofstream(Path(name)) << text;
        return Path(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream stream(Path(name));
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

private:
    fs::path folder_;
};

TEST(JsonParseTest, CountsInTheSecondColumnGiveUnitsOfTheSecondKind) {
    JsonParse parser = ParserFor(kFixture);
    parser.Parse("World1", 1);
    const Turn& turn = parser.mWorld.listEnemyWave.at(0).listEnemyTurn.at(0);
    // listUnitRow keeps the counts as text, while listUnit is the same row spelled out: no Grunt
    // and three times Runner. The row may be shorter than the list of kinds.
    EXPECT_EQ(turn.listUnitRow, (std::vector<std::string>{"0", "3"}));
    EXPECT_EQ(turn.listUnit, (std::vector<std::string>{"Runner", "Runner", "Runner"}));
}

TEST(JsonParseTest, UnitsAreGroupedByKindInKindOrder) {
    JsonParse parser = ParserFor(kFixture);
    parser.Parse("World2", 2);
    const Turn& turn = parser.mWorld.listEnemyWave.at(0).listEnemyTurn.at(0);
    EXPECT_EQ(turn.listUnitRow, (std::vector<std::string>{"2", "0", "1"}));
    EXPECT_EQ(turn.listUnit, (std::vector<std::string>{"Grunt", "Grunt", "Brute"}));
    EXPECT_EQ(parser.mWorld.listEnemyWave.at(1).listEnemyTurn.at(0).listUnit,
              (std::vector<std::string>{"Brute", "Brute"}));
}

TEST(JsonParseTest, EveryMemberComesFromTheNamedWorld) {
    JsonParse parser = ParserFor(kFixture);
    parser.Parse("World2", 7);
    const EnemyInWorld& world = parser.mWorld;
    EXPECT_EQ(world.worldStartDelay, 4);
    EXPECT_EQ(world.startCoin, 75);
    EXPECT_EQ(world.loopWave, 3);
    // The id comes from the second argument and not from the digit in the name, so World2 parsed
    // with 7 has the id 7.
    EXPECT_EQ(world.worldID, 7);
    ASSERT_EQ(world.listEnemyWave.size(), 2u);
    const Turn& first = world.listEnemyWave[0].listEnemyTurn.at(0);
    EXPECT_FLOAT_EQ(first.minInterval, 0.8f);
    EXPECT_FLOAT_EQ(first.maxInterval, 1.6f);
    EXPECT_FLOAT_EQ(first.turnStartDelay, 2);
}

TEST(JsonParseTest, MissingNumberReadsZero) {
    JsonParse parser = ParserFor(kFixture);
    parser.Parse("World2", 2);
    EXPECT_EQ(parser.mWorld.listEnemyWave.at(0).listEnemyTurn.at(1).turnStartDelay, 0);
}

// At the log's default level, as the command runs.
TEST(JsonParseTest, EachAppendLogsTheCountText) {
    Scratch scratch;
    lt::Log::setEcho(false);
    lt::Log::openFile(scratch.Path("log.txt").string());
    JsonParse parser = ParserFor(kFixture);
    parser.Parse("World2", 2);
    lt::Log::closeFile();
    lt::Log::setEcho(true);
    // Counts [2, 0, 1], then [1], then [0, 0, 2]: one line per unit, its column's count text.
    EXPECT_EQ(scratch.Read("log.txt"), "[info] 2\n[info] 2\n[info] 1\n[info] 1\n[info] 2\n[info] 2\n");
}

// A world whose wave 4, turn 1, column 2 holds the given count.
std::string WorldWithCount(const json& count) {
    json turn = {{"listUnit", {1, 1, 1}}, {"minInterval", 1}, {"maxInterval", 2}, {"turnStartDelay", 1}};
    json wave = {{"listEnemyTurn", {turn, turn}}};
    json world = {
        {"worldStartDelay", 1}, {"startCoin", 5}, {"loopWave", 0}, {"listEnemyWave", json::array()}};
    for (int w = 0; w < 5; ++w)
        world["listEnemyWave"].push_back(wave);
    // Changes a single count once all the waves are in place. The error path has to find the
    // indexes 4, 1 and 2, none of them zero, so a path that always named the first element would
    // fail.
    world["listEnemyWave"][4]["listEnemyTurn"][1]["listUnit"][2] = count;
    return json{{"WorldsConfig", {{"World3", world}}}}.dump();
}

class NonWholeCountTest : public testing::TestWithParam<json> {};

TEST_P(NonWholeCountTest, IsRejectedWithItsPathAndNothingIsWritten) {
    Scratch scratch;
    const fs::path source = scratch.Write("GameConfig.json", WorldWithCount(GetParam()));
    JsonParse parser = ParserFor(source);
    const ContentError error = ParseError(parser, "World3");
    EXPECT_EQ(error.record(), "WorldsConfig.World3.listEnemyWave[4].listEnemyTurn[1]");
    EXPECT_EQ(error.field(), "listUnit[2]");
    EXPECT_NE(
        std::string(error.what()).find("WorldsConfig.World3.listEnemyWave[4].listEnemyTurn[1].listUnit[2]"),
        std::string::npos);

    const fs::path out = scratch.Path("world3.json");
    // The command answers 2 for content it cannot accept; an output it cannot write gives 1, as a
    // later test shows.
    EXPECT_EQ(JsonParse::RunCommand(source.string(), "World3", 3, kKinds, out.string()), 2);
    EXPECT_FALSE(fs::exists(out));
}

// The JSON type decides what counts as whole: 2.0 is held as a floating-point number and refused
// although it has no fraction, and so is the text "2". 20000 is a whole number but more than a
// count may be.
INSTANTIATE_TEST_SUITE_P(Counts, NonWholeCountTest,
                         testing::Values(json(1.5), json("x"), json("2"), json(-1), json(true), json(nullptr),
                                         json(2.0), json(20000)));

TEST(JsonParseTest, ABrokenWorldLeavesTheOldOutputAlone) {
    Scratch scratch;
    const fs::path source = scratch.Write("GameConfig.json", WorldWithCount(json("x")));
    // The file already holds text, so a command that emptied its output before it had parsed the
    // world would be caught.
    const fs::path out = scratch.Write("world3.json", "previous");
    EXPECT_EQ(JsonParse::RunCommand(source.string(), "World3", 3, kKinds, out.string()), 2);
    EXPECT_EQ(scratch.Read("world3.json"), "previous");
}

TEST(JsonParseTest, RunCommandWritesTheWorldRecord) {
    Scratch scratch;
    const fs::path out = scratch.Path("world2.json");
    ASSERT_EQ(JsonParse::RunCommand(kFixture.string(), "World2", 2, kKinds, out.string()), 0);
    JsonParse parser = ParserFor(kFixture);
    parser.Parse("World2", 2);
    EXPECT_EQ(json::parse(scratch.Read("world2.json")), json(JsonParse::ToJson(parser.mWorld)));
    EXPECT_FALSE(fs::exists(scratch.Path("world2.json.partial")));
}

TEST(JsonParseTest, UnwritableOutputIsReported) {
    Scratch scratch;
    const fs::path out = scratch.Path("missing_folder/world2.json");
    EXPECT_EQ(JsonParse::RunCommand(kFixture.string(), "World2", 2, kKinds, out.string()), 1);
    EXPECT_FALSE(fs::exists(out));
}

struct BadWorldCase {
    const char* name;
    std::string text;
    const char* world;
    const char* record;
    const char* field;
};

// GoogleTest prints a parameter through this operator, which keeps the whole JSON text out of the
// test output.
std::ostream& operator<<(std::ostream& out, const BadWorldCase& c) {
    return out << c.name;
}

class BadWorldFileTest : public testing::TestWithParam<BadWorldCase> {};

TEST_P(BadWorldFileTest, NamesThePathOfTheFault) {
    const BadWorldCase& c = GetParam();
    Scratch scratch;
    JsonParse parser = ParserFor(scratch.Write("GameConfig.json", c.text));
    const ContentError error = ParseError(parser, c.world);
    EXPECT_EQ(error.record(), c.record) << error.what();
    EXPECT_EQ(error.field(), c.field) << error.what();
}

const char* kTurn = R"({"listUnit": [1], "minInterval": 1, "maxInterval": 2})";

// Puts the given turn at wave 0, turn 0 of World1, which is where the expected turn paths below
// point.
std::string WorldWithTurn(const std::string& turn) {
    return R"({"WorldsConfig": {"World1": {"listEnemyWave": [{"listEnemyTurn": [)" + turn + "]}]}}}";
}

// A missing member is reported with its parent as the record and its own name as the field, so a
// missing WorldsConfig has an empty record. Text that is not JSON has neither. A turn of nothing
// but zero counts is reported at the wave, with listEnemyTurn as the field.
INSTANTIATE_TEST_SUITE_P(
    Files, BadWorldFileTest,
    testing::Values(
        BadWorldCase{"unknown_world", WorldWithTurn(kTurn), "World9", "WorldsConfig", "World9"},
        BadWorldCase{"no_worlds", R"({"Worlds": {}})", "World1", "", "WorldsConfig"},
        BadWorldCase{"not_json", R"({"WorldsConfig": )", "World1", "", ""},
        BadWorldCase{"column_without_kind", WorldWithTurn(R"({"listUnit": [1, 0, 0, 1]})"), "World1",
                     "WorldsConfig.World1.listEnemyWave[0].listEnemyTurn[0]", "listUnit[3]"},
        BadWorldCase{"reversed_interval",
                     WorldWithTurn(R"({"listUnit": [1], "minInterval": 3, "maxInterval": 2})"), "World1",
                     "WorldsConfig.World1.listEnemyWave[0].listEnemyTurn[0]", "minInterval"},
        BadWorldCase{"wave_without_units", WorldWithTurn(R"({"listUnit": [0, 0]})"), "World1",
                     "WorldsConfig.World1.listEnemyWave[0]", "listEnemyTurn"},
        BadWorldCase{"no_waves", R"({"WorldsConfig": {"World1": {"startCoin": 3}}})", "World1",
                     "WorldsConfig.World1", "listEnemyWave"},
        BadWorldCase{"coin_not_whole", R"({"WorldsConfig": {"World1": {"startCoin": 2.5}}})", "World1",
                     "WorldsConfig.World1", "startCoin"},
        BadWorldCase{"interval_not_number", WorldWithTurn(R"({"listUnit": [1], "maxInterval": "2"})"),
                     "World1", "WorldsConfig.World1.listEnemyWave[0].listEnemyTurn[0]", "maxInterval"}));

// The shipped world files are this tool's output for the shipped world file; a hand edit of
// either shows here.
TEST(JsonParseTest, ShippedWorldFilesAgreeWithGameConfig) {
    const ContentLoader::Content content = ContentLoader(fs::path(LT_ASSETS_DIR) / "config").Load();
    // Filled in the order the loader returns the templates, because the columns of the config are
    // matched to kinds by position.
    std::vector<std::string> kinds;
    for (const EnemyTemplateData& data : content.enemyTemplates)
        kinds.push_back(data.name);
    JsonParse parser = ParserFor(fs::path(LT_ASSETS_DIR) / "GameConfig.json", kinds);
    // With no worlds the loop below would pass without comparing anything.
    ASSERT_FALSE(content.worlds.empty());
    for (const EnemyInWorld& world : content.worlds) {
        parser.Parse("World" + std::to_string(world.worldID), world.worldID);
        EXPECT_TRUE(parser.mWorld == world) << "world " << world.worldID;
    }
}
} // namespace
