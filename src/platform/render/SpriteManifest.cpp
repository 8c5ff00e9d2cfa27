#include "platform/render/SpriteManifest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace lt {

namespace {

using nlohmann::json;

bool readPair(const json& record, const char* field, Vec2& out, std::string& problem) {
    const json& value = record[field];
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        problem = std::string("field \"") + field + "\" must be an array of two numbers";
        return false;
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool readSprite(const json& record, const std::filesystem::path& folder, SpriteManifest::Sprite& sprite,
                std::string& problem) {
    if (!record.is_object()) {
        problem = "must be an object";
        return false;
    }
    if (!record.contains("file") || !record["file"].is_string() ||
        record["file"].get<std::string>().empty()) {
        problem = "field \"file\" must be a non-empty string";
        return false;
    }
    std::filesystem::path file = record["file"].get<std::string>();
    // Sprites live beside the manifest; a path that climbs out of the folder is refused.
    if (file.is_absolute() || *file.lexically_normal().begin() == "..") {
        problem = "field \"file\" must stay inside the sprite folder";
        return false;
    }
    sprite.file = folder / file;
    if (!record.contains("size")) {
        problem = "field \"size\" is missing";
        return false;
    }
    if (!readPair(record, "size", sprite.size, problem)) return false;
    if (sprite.size.x <= 0 || sprite.size.y <= 0) {
        problem = "field \"size\" must be positive";
        return false;
    }
    if (record.contains("pivot") && !readPair(record, "pivot", sprite.pivot, problem)) return false;
    return true;
}

} // namespace

std::optional<SpriteManifest> SpriteManifest::load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path.parent_path(), path.string(), error);
}

std::optional<SpriteManifest> SpriteManifest::parse(const std::string& text,
                                                    const std::filesystem::path& folder,
                                                    const std::string& fileName, std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
        error = fileName + ": field \"sprites\" must be an object of sprite records";
        return std::nullopt;
    }
    SpriteManifest manifest;
    for (const auto& [name, record] : root["sprites"].items()) {
        Sprite sprite;
        std::string problem;
        if (!readSprite(record, folder, sprite, problem)) {
            error = fileName + ": sprite \"" + name + "\": " + problem;
            return std::nullopt;
        }
        manifest.add(name, std::move(sprite));
    }
    return manifest;
}

const SpriteManifest::Sprite* SpriteManifest::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

} // namespace lt
