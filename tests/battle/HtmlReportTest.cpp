/*
 * Builds a small hand-made study and checks the charts and the page made from it, so each expected
 * number can be worked out by hand. Run fills one result, Study groups results into cells of
 * world, factory level and policy, and Data digs one dataset's numbers out of a chart. The first
 * two tests read the charts as JSON, and the last one searches the finished page as text.
 */
#include "battle/sim/HtmlReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using KIND = UpgradePolicy::KIND;
using RunResult = BattleSimulator::RunResult;

RunResult Run(int waves, bool won, int gold, int gems, double seconds, int factoryGold,
              std::vector<int> kills) {
    RunResult r;
    r.waves = waves;
    r.won = won;
    r.gold = gold;
    r.gems = gems;
    r.gameSeconds = seconds;
    r.factoryGold = factoryGold;
    r.killsByWave = kills;
    // Damage is derived as ten times the kills, so a damage chart that read the kills by mistake
    // would show a tenth of the expected value.
    for (int k : kills)
        r.damageByWave.push_back(10.0 * k);
    return r;
}

// World 1 at two factory levels, world 2 for a new player only.
StudyResults Study() {
    StudyResults study;
    // The inner lists of runsByCell follow the order of these cells. The two factory levels of
    // world 1 share its charts as separate datasets or points, so three cells give two groups of
    // five charts.
    study.cells = {{0, 0, KIND::BALANCED}, {0, 5, KIND::BALANCED}, {1, 0, KIND::BALANCED}};
    study.runsByCell = {{Run(2, false, 60, 0, 60, 0, {1, 3}), Run(2, false, 60, 0, 60, 0, {3}),
                         Run(3, false, 120, 2, 120, 0, {2})},
                        {Run(4, true, 300, 3, 180, 800, {4, 4}), Run(4, true, 300, 3, 180, 800, {4, 4})},
                        {Run(1, false, 10, 0, 30, 0, {1})}};
    return study;
}

// Returns a reference into the chart, which must outlive it. Indexing a const JSON object adds no
// missing key, so the whole path has to exist.
const nlohmann::json& Data(const nlohmann::json& chart, size_t dataset) {
    return chart["config"]["data"]["datasets"][dataset]["data"];
}

TEST(HtmlReportTest, EachWorldAndPolicyGetsItsFiveCharts) {
    const auto charts = HtmlReport::Charts(Study());
    ASSERT_EQ(charts.size(), 10u);
    EXPECT_EQ(charts[0]["title"], "World 1, balanced: waves reached");
    EXPECT_EQ(charts[5]["title"], "World 2, balanced: waves reached");
    for (const auto& chart : charts)
        EXPECT_FALSE(Data(chart, 0).empty()) << chart["title"];
}

TEST(HtmlReportTest, TheFiguresComeFromTheRuns) {
    const auto charts = HtmlReport::Charts(Study());
    const nlohmann::json& newPlayer = Data(charts[0], 0); // runs by the wave reached, from wave 0
    // Two runs ended at wave 2 and one at wave 3. The axis runs on to wave 4 because the level 5
    // runs got that far.
    EXPECT_EQ(newPlayer, nlohmann::json({0, 0, 2, 1, 0}));
    EXPECT_EQ(charts[0]["config"]["data"]["datasets"][1]["label"], "factory level 5");
    EXPECT_EQ(Data(charts[1], 0), nlohmann::json::parse(R"([{"x":0,"y":0.0},{"x":800,"y":100.0}])"));
    EXPECT_DOUBLE_EQ(Data(charts[2], 0)[0].get<double>(), 240.0 / 4) << "gold over all minutes played";
    // Dataset 1 holds the gems and index 1 is factory level 5: 3 + 3 gems in 360 s is 6 over 6
    // minutes.
    EXPECT_DOUBLE_EQ(Data(charts[2], 1)[1].get<double>(), 6.0 / 6);
    const nlohmann::json& kills = Data(charts[3], 0);
    EXPECT_DOUBLE_EQ(kills[0].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(kills[1].get<double>(), 3.0) << "wave 1 is the mean of the one run that played it";
    EXPECT_DOUBLE_EQ(Data(charts[4], 0)[0].get<double>(), 20.0);
}

TEST(HtmlReportTest, ThePageCarriesTheLibraryAndACanvasPerChart) {
    std::ostringstream page;
    HtmlReport::Write(page, Study(), "var Chart = function() {}; // </script> must not end it");
    const std::string html = page.str();
    size_t canvases = 0;
    for (size_t at = html.find("<canvas"); at != std::string::npos; at = html.find("<canvas", at + 1))
        ++canvases;
    EXPECT_EQ(canvases, 10u);
    EXPECT_NE(html.find("var Chart = function() {};"), std::string::npos);
    EXPECT_EQ(html.find("// </script>"), std::string::npos) << "the library's text cannot close its element";
    EXPECT_EQ(html.find("http"), std::string::npos) << "nothing is fetched";
}

} // namespace
