#pragma once

#include "battle/sim/BattleSimulator.h"

#include <ostream>
#include <vector>

// Writes the simulator's summaries: an aligned table for people, or one JSON object per
// line (members world, factoryLevel, factoryGold, policy, runs, wavesMin, wavesMedian, wavesMax, winRate,
// gold, gems, kills, gameSeconds, wallSeconds) for scripts.
class SimReport {
public:
    static void Print(std::ostream& out, const std::vector<BattleSimulator::Summary>& summaries, bool json);
    static void PrintTable(std::ostream& out, const std::vector<BattleSimulator::Summary>& summaries);
    static void PrintJson(std::ostream& out, const std::vector<BattleSimulator::Summary>& summaries);
};
