#pragma once

#include "battle/BattleLayout.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// Reads assets/scene/battle.json into a BattleLayout. A missing or broken value throws
// ContentError naming the file, the record and the field.
class BattleLayoutReader {
public:
    static BattleLayout ReadFile(const std::filesystem::path& file);
    static BattleLayout Read(const nlohmann::json& root, const std::string& fileName);
};
