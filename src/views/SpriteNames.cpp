/*
 * Collects the keys of the manifest's "sprites" object into a set for lookup by name; the records
 * themselves are not examined.
 */
#include "views/SpriteNames.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"

#include <nlohmann/json.hpp>

SpriteNames SpriteNames::Load(const std::filesystem::path& manifest) {
    nlohmann::json root = ReadContentJson(manifest, manifest.string());
    // Checked in this order because indexing a missing key would add it to the object.
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object())
        throw ContentError(manifest.string(), "", "sprites", "must be an object of sprite records");
    SpriteNames names;
    for (const auto& [name, record] : root["sprites"].items())
        names.add(name);
    return names;
}
