#pragma once

#include "battle/sim/StudyResults.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

// A balance report: one self-contained HTML page with the charting library inlined and, per
// world and policy, the distribution of the waves reached by a new player and at each factory
// level, the win rate against the factory gold spent, gold and gems earned per minute of play,
// and the mean kills and damage in each wave.
class HtmlReport {
public:
    // The chart configurations, in page order: each {"title", "config"}, config as the library takes it.
    static std::vector<nlohmann::json> Charts(const StudyResults& study);
    static void Write(std::ostream& out, const StudyResults& study, const std::string& chartScript);
};
