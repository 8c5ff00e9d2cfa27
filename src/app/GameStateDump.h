#pragma once

#include <nlohmann/json.hpp>

class GameSession;

// The game's state as one JSON object: the controller's counters, the turret, the battle,
// the upgrade catalogue, every view's fade state and texts, the language and the save.
nlohmann::json DumpGameState(GameSession& session);
