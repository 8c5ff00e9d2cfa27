#include "views/SpriteNames.h"

#include "game/ContentError.h"

#include <nlohmann/json.hpp>

#include <fstream>

SpriteNames SpriteNames::Load(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in) throw ContentError(manifest.string(), "", "", "cannot be read");
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) throw ContentError(manifest.string(), "", "", "is not valid JSON");
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object())
        throw ContentError(manifest.string(), "", "sprites", "must be an object of sprite records");
    SpriteNames names;
    for (const auto& [name, record] : root["sprites"].items())
        names.add(name);
    return names;
}
