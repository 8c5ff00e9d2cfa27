/*
 * Turns study results into chart configurations and writes them as one HTML page. Charts groups
 * the cells by world and policy and makes five charts per group, in which the factory levels are
 * compared. Each chart function gathers its figures from the raw runs and passes them to Config,
 * which adds the common options. Write embeds the chart script and the configurations in the page
 * and ties each configuration to its canvas by position.
 */
#include "battle/sim/HtmlReport.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Cell = BattleSimulator::Cell;
using RunResult = BattleSimulator::RunResult;

// The cells of one world and policy, by factory level.
struct Group {
    int world = 0;
    std::string policy;
    // Indices into both study.cells and study.runsByCell.
    std::vector<size_t> cells;
};

// Groups keep the order of their first cell. Cells vary fastest by policy, so a group's members
// aren't neighbours: with one world, two levels and two policies, the groups hold cells 0, 2 and
// 1, 3.
std::vector<Group> GroupsOf(const StudyResults& study) {
    std::vector<Group> groups;
    for (size_t c = 0; c < study.cells.size(); ++c) {
        const Cell& cell = study.cells[c];
        const std::string policy(UpgradePolicy::Name(cell.policy));
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return g.world == cell.world && g.policy == policy; });
        // The insertion may move the vector's storage, so the iterator is taken anew from its
        // result.
        if (it == groups.end()) it = groups.insert(groups.end(), {cell.world, policy, {}});
        it->cells.push_back(c);
    }
    return groups;
}

std::string LevelName(int level) {
    return level == 0 ? "new player" : "factory level " + std::to_string(level);
}

nlohmann::json Axis(const std::string& title) {
    return {{"title", {{"display", true}, {"text", title}}}, {"beginAtZero", true}};
}

// Null labels are left out, for scatter points that carry their own x values. With the aspect
// ratio released, a chart fills the fixed height of its box in the page.
nlohmann::json Config(const std::string& type, nlohmann::json labels, nlohmann::json datasets,
                      const std::string& x, const std::string& y) {
    nlohmann::json data{{"datasets", std::move(datasets)}};
    if (!labels.is_null()) data["labels"] = std::move(labels);
    nlohmann::json scales{{"x", Axis(x)}, {"y", Axis(y)}};
    if (type == "scatter") scales["x"]["type"] = "linear";
    return {
        {"type", type},
        {"data", data},
        {"options",
         {{"animation", false}, {"responsive", true}, {"maintainAspectRatio", false}, {"scales", scales}}}};
}

nlohmann::json WavesReached(const StudyResults& study, const Group& g) {
    // The highest wave of the whole group sets the labels, so the bars of all levels share one
    // axis.
    int most = 0;
    for (size_t c : g.cells)
        for (const RunResult& r : study.runsByCell[c])
            most = std::max(most, r.waves);
    nlohmann::json labels = nlohmann::json::array();
    for (int w = 0; w <= most; ++w)
        labels.push_back(w);
    nlohmann::json datasets = nlohmann::json::array();
    for (size_t c : g.cells) {
        // One counter per wave from 0 to the highest: runs that reached waves 2, 2 and 4 give 0,
        // 0, 2, 0, 1.
        std::vector<int> counts(static_cast<size_t>(most) + 1, 0);
        for (const RunResult& r : study.runsByCell[c])
            ++counts[static_cast<size_t>(std::max(0, r.waves))];
        datasets.push_back({{"label", LevelName(study.cells[c].factoryLevel)}, {"data", counts}});
    }
    return Config("bar", labels, datasets, "wave reached", "runs");
}

nlohmann::json WinRate(const StudyResults& study, const Group& g) {
    nlohmann::json points = nlohmann::json::array();
    for (size_t c : g.cells) {
        const auto s = BattleSimulator::Summarise("", study.runsByCell[c]);
        const int gold = study.runsByCell[c].empty() ? 0 : study.runsByCell[c].front().factoryGold;
        // One point per factory level. The line joins the points in cell order, without sorting
        // them by gold.
        points.push_back({{"x", gold}, {"y", s.winRate * 100}});
    }
    nlohmann::json dataset{{"label", "win rate"}, {"data", points}, {"showLine", true}};
    return Config("scatter", nullptr, nlohmann::json::array({dataset}), "factory gold spent", "win %");
}

// Divides total earnings by total time, so long runs weigh more than short ones. 100 gold in 1
// minute and 100 in 4 minutes give 40 per minute, not the 62.5 that averaging the two rates would
// give.
nlohmann::json EarnedPerMinute(const StudyResults& study, const Group& g) {
    nlohmann::json labels = nlohmann::json::array();
    nlohmann::json gold = nlohmann::json::array();
    nlohmann::json gems = nlohmann::json::array();
    for (size_t c : g.cells) {
        double earnedGold = 0;
        double earnedGems = 0;
        double minutes = 0;
        for (const RunResult& r : study.runsByCell[c]) {
            earnedGold += r.gold;
            earnedGems += r.gems;
            minutes += r.gameSeconds / 60;
        }
        labels.push_back(LevelName(study.cells[c].factoryLevel));
        // A cell without playing time shows 0 and avoids a division by zero.
        gold.push_back(minutes > 0 ? earnedGold / minutes : 0);
        gems.push_back(minutes > 0 ? earnedGems / minutes : 0);
    }
    nlohmann::json config = Config("bar", labels,
                                   {{{"label", "gold per minute"}, {"data", gold}, {"yAxisID", "y"}},
                                    {{"label", "gems per minute"}, {"data", gems}, {"yAxisID", "gems"}}},
                                   "", "gold per minute of play");
    // Gems come far rarer than gold: an axis of their own, on the right.
    config["options"]["scales"]["gems"] = Axis("gems per minute of play");
    config["options"]["scales"]["gems"]["position"] = "right";
    // Without this, the grid lines of the second axis would be drawn across those of the first.
    config["options"]["scales"]["gems"]["grid"] = {{"drawOnChartArea", false}};
    return config;
}

// The mean of a per-wave figure over the runs that played the wave.
template <typename Of>
nlohmann::json PerWave(const StudyResults& study, const Group& g, Of of, const std::string& y) {
    // The longest run of the group sets the number of waves, and shorter runs simply end earlier.
    size_t waves = 0;
    for (size_t c : g.cells)
        for (const RunResult& r : study.runsByCell[c])
            waves = std::max(waves, of(r).size());
    nlohmann::json labels = nlohmann::json::array();
    for (size_t w = 0; w < waves; ++w)
        labels.push_back(w);
    nlohmann::json datasets = nlohmann::json::array();
    for (size_t c : g.cells) {
        std::vector<double> sum(waves, 0.0);
        // Counts the runs that reached each wave, as the divisor for its mean. Runs with 4, 6 and
        // with 2 kills give means of 3 and 6; dividing by all the runs would turn the second into
        // 3.
        std::vector<int> played(waves, 0);
        for (const RunResult& r : study.runsByCell[c])
            for (size_t w = 0; w < of(r).size(); ++w) {
                sum[w] += static_cast<double>(of(r)[w]);
                ++played[w];
            }
        nlohmann::json mean = nlohmann::json::array();
        // A wave that no run of the cell played becomes null, which the chart shows as missing and
        // not as a zero.
        for (size_t w = 0; w < waves; ++w)
            mean.push_back(played[w] ? nlohmann::json(sum[w] / played[w]) : nlohmann::json(nullptr));
        datasets.push_back({{"label", LevelName(study.cells[c].factoryLevel)}, {"data", mean}});
    }
    return Config("line", labels, datasets, "wave", y);
}

// Text inside a script element must not close it.
std::string ForScript(std::string text) {
    // The inserted backslash changes nothing inside a JSON or JavaScript string, where an escaped
    // slash is still a slash. The search resumes 3 characters on, just past the replacement.
    for (size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 3))
        text.replace(at, 2, "<\\/");
    return text;
}

// Meant for text between tags; quotes are left as they are.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

} // namespace

std::vector<nlohmann::json> HtmlReport::Charts(const StudyResults& study) {
    std::vector<nlohmann::json> charts;
    for (const Group& g : GroupsOf(study)) {
        // Worlds count from 0 in the data and from 1 in the titles.
        const std::string where = "World " + std::to_string(g.world + 1) + ", " + g.policy + ": ";
        charts.push_back({{"title", where + "waves reached"}, {"config", WavesReached(study, g)}});
        charts.push_back({{"title", where + "win rate against factory gold"}, {"config", WinRate(study, g)}});
        charts.push_back(
            {{"title", where + "gold and gems per minute"}, {"config", EarnedPerMinute(study, g)}});
        charts.push_back(
            {{"title", where + "kills per wave"},
             {"config", PerWave(
                            study, g, [](const RunResult& r) { return r.killsByWave; }, "kills")}});
        charts.push_back(
            {{"title", where + "damage per wave"},
             {"config", PerWave(
                            study, g, [](const RunResult& r) { return r.damageByWave; }, "hit points")}});
    }
    return charts;
}

// The chart script has to define Chart. It goes into the head, so it has run before the script at
// the end of the page uses it.
void HtmlReport::Write(std::ostream& out, const StudyResults& study, const std::string& chartScript) {
    const std::vector<nlohmann::json> charts = Charts(study);
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Lone Turret balance report</title>\n<style>\n"
           "body{font-family:sans-serif;margin:16px;background:#f6f6f2;color:#222}\n"
           ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(420px,1fr));gap:16px}\n"
           "figure{margin:0;background:#fff;border:1px solid #ddd;border-radius:6px;padding:8px}\n"
           "figcaption{font-weight:bold;margin-bottom:4px}.chart{position:relative;height:260px}\n"
           "</style>\n<script>"
        << ForScript(chartScript) << "</script>\n</head>\n<body>\n<h1>Lone Turret balance report</h1>\n<p>"
        << study.cells.size() << " combinations of world, factory level and policy, "
        << (study.runsByCell.empty() ? 0 : study.runsByCell.front().size())
        << " runs each.</p>\n<div class=\"grid\">\n";
    // The number in the canvas id is the chart's index, by which the closing script finds it
    // again.
    for (size_t i = 0; i < charts.size(); ++i)
        out << "<figure><figcaption>" << Escaped(charts[i]["title"].get<std::string>())
            << "</figcaption><div class=\"chart\"><canvas id=\"chart" << i << "\"></canvas></div></figure>\n";
    // Keeps the order of the charts, so configuration i belongs to canvas i.
    nlohmann::json configs = nlohmann::json::array();
    for (const auto& chart : charts)
        configs.push_back(chart["config"]);
    // Placed after the figures, because the canvases must exist when the script looks them up.
    out << "</div>\n<script>\nconst configs = " << ForScript(configs.dump()) << ";\n"
        << "configs.forEach((config, i) => new Chart(document.getElementById('chart' + i), config));\n"
           "</script>\n</body>\n</html>\n";
}
