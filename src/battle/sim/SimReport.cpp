/*
 * Formats summaries in the order given, as a table or as lines of JSON, on a stream that belongs
 * to the caller. Print only chooses between the two forms, which can also be called directly. Each
 * takes its values straight from the summaries, so a new figure has to be added to both.
 */
#include "battle/sim/SimReport.h"

#include <iomanip>
#include <nlohmann/json.hpp>

void SimReport::Print(std::ostream& out, const std::vector<BattleSimulator::Summary>& summaries, bool json) {
    if (json)
        PrintJson(out, summaries);
    else
        PrintTable(out, summaries);
}

// setw holds for one value only, so each row repeats the widths of the header, and a change to one
// must be made in the other. A value wider than its column is not cut but pushes the rest of the
// row to the right.
void SimReport::PrintTable(std::ostream& out, const std::vector<BattleSimulator::Summary>& summaries) {
    out << std::right << std::setw(5) << "world" << std::setw(8) << "factory" << std::setw(11) << "factory g"
        << ' ' << std::left << std::setw(10) << "policy" << std::right << std::setw(6) << "runs"
        << std::setw(7) << "wMin" << std::setw(8) << "wMed" << std::setw(7) << "wMax" << std::setw(7)
        << "win%" << std::setw(9) << "gold" << std::setw(7) << "gems" << std::setw(8) << "kills"
        << std::setw(10) << "game s" << std::setw(9) << "wall s" << '\n';
    // With fixed set, the precision counts decimals and holds until it is changed: gold's single
    // decimal also serves gems, kills and game seconds. A winRate of 0.25 is shown as 25.
    out << std::fixed;
    for (const auto& s : summaries)
        out << std::right << std::setw(5) << s.world << std::setw(8) << s.factoryLevel << std::setw(11)
            << s.factoryGold << ' ' << std::left << std::setw(10) << s.policy << std::right << std::setw(6)
            << s.runs << std::setw(7) << s.wavesMin << std::setw(8) << std::setprecision(1) << s.wavesMedian
            << std::setw(7) << s.wavesMax << std::setw(7) << std::setprecision(0) << s.winRate * 100
            << std::setw(9) << std::setprecision(1) << s.gold << std::setw(7) << s.gems << std::setw(8)
            << s.kills << std::setw(10) << s.gameSeconds << std::setw(9) << std::setprecision(3)
            << s.wallSeconds << '\n';
    out.unsetf(std::ios::fixed);
}

void SimReport::PrintJson(std::ostream& out, const std::vector<BattleSimulator::Summary>& summaries) {
    for (const auto& s : summaries) {
        // ordered_json keeps the members in the order written here, where plain json would sort
        // them by key. The win rate stays a fraction, unlike in the table.
        const nlohmann::ordered_json line{{"world", s.world},
                                          {"factoryLevel", s.factoryLevel},
                                          {"factoryGold", s.factoryGold},
                                          {"policy", s.policy},
                                          {"runs", s.runs},
                                          {"wavesMin", s.wavesMin},
                                          {"wavesMedian", s.wavesMedian},
                                          {"wavesMax", s.wavesMax},
                                          {"winRate", s.winRate},
                                          {"gold", s.gold},
                                          {"gems", s.gems},
                                          {"kills", s.kills},
                                          {"gameSeconds", s.gameSeconds},
                                          {"wallSeconds", s.wallSeconds}};
        out << line.dump() << '\n';
    }
}
