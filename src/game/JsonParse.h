#pragma once

#include "game/EnemyInWorld.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The world file reader: turns one world of the authored "GameConfig.json"
// (WorldsConfig -> World1, World2, ...) into the world record the game plays, and writes it
// into the content folder. Unit counts are columns, one per enemy kind in enemyList's order;
// a turn's units come out grouped by kind, in kind order. Missing numbers read as 0.
class JsonParse {
public:
    std::string fileName;               // the world file to read
    EnemyInWorld mWorld;                // the world built by the last successful Parse
    std::vector<std::string> enemyList; // enemy template names, in the column order of the counts

    // Reads every member of WorldsConfig.<worldName> and checks the world as the game will;
    // throws ContentError naming the member's path, leaving mWorld as it was.
    void Parse(const std::string& worldName, int32_t worldId);

    // The world record in the content folder's format.
    static nlohmann::ordered_json ToJson(const EnemyInWorld& world);

    // The `json-parse` command: parses worldName of worldFile and writes the record to outFile,
    // whole or not at all. Returns 0 when written, 2 when the world file is at fault, 1 when
    // outFile cannot be written; the reason goes to the log.
    static int RunCommand(const std::string& worldFile, const std::string& worldName, int32_t worldId,
                          const std::vector<std::string>& enemyKindsInColumnOrder,
                          const std::string& outFile);

private:
    Turn ReadTurn(const nlohmann::json& turn, const std::string& path) const;
    void AppendUnits(const nlohmann::json& counts, const std::string& path, Turn& turn) const;
};
