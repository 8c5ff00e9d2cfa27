/*
 * Turns the manifest's JSON text into a lookup of sprite records, or into one error message.
 * load() reads the file and hands its text to parse(), which checks the root, the scale, each
 * sprite and last the flags. The read helpers return false and describe the fault in problem;
 * parse() puts the file name, and the sprite name where there is one, in front. The first fault
 * ends the parse, so a caller gets a complete manifest or none.
 */
#include "platform/render/SpriteManifest.h"

#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace lt {

namespace {

using nlohmann::json;

std::string field(const char* name) {
    return std::string("field \"") + name + "\"";
}

// An absent optional field succeeds and leaves out untouched, so the caller's default stands. Zero
// is accepted here; callers that need more than zero check that themselves.
bool readNumber(const json& record, const char* name, float& out, bool required, std::string& problem) {
    if (!record.contains(name)) {
        if (required) problem = field(name) + " is missing";
        return !required;
    }
    // The type test must come first, because get<float>() throws on a value such as a string.
    if (!record[name].is_number() || record[name].get<float>() < 0) {
        problem = field(name) + " must be a number of at least 0";
        return false;
    }
    out = record[name].get<float>();
    return true;
}

// Without a pivot the sprite keeps its centred default. The two fractions are not limited to 0..1,
// so a pivot may lie outside the sprite.
bool readPivot(const json& record, Vec2& pivot, std::string& problem) {
    if (!record.contains("pivot")) return true;
    const json& value = record["pivot"];
    // The size is tested before the elements, since indexing a const json array past its end is
    // undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        problem = field("pivot") + " must be an array of two numbers";
        return false;
    }
    pivot = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool readFile(const json& record, const std::filesystem::path& folder, std::filesystem::path& out,
              std::string& problem) {
    if (!record.contains("file") || !record["file"].is_string() ||
        record["file"].get<std::string>().empty()) {
        problem = field("file") + " must be a non-empty string";
        return false;
    }
    // The check looks at the normalized path: "ui/../../a.svg" becomes "../a.svg" and is refused,
    // while "ui/../a.svg" becomes "a.svg" and passes. The path stored is the one written in the
    // manifest, not the normalized one.
    std::filesystem::path file = record["file"].get<std::string>();
    // Sprites live beside the manifest; a path that climbs out of the folder is refused.
    if (file.is_absolute() || *file.lexically_normal().begin() == "..") {
        problem = field("file") + " must stay inside the sprite folder";
        return false;
    }
    out = folder / file;
    return true;
}

bool readSprite(const json& record, const std::filesystem::path& folder, SpriteManifest::Sprite& sprite,
                std::string& problem) {
    if (!record.is_object()) {
        problem = "must be an object";
        return false;
    }
    // The chain stops at the first failing field, so problem describes that one. Only slice is
    // optional among the numbers.
    if (!readFile(record, folder, sprite.file, problem) ||
        !readNumber(record, "width", sprite.size.x, true, problem) ||
        !readNumber(record, "height", sprite.size.y, true, problem) ||
        !readPivot(record, sprite.pivot, problem) ||
        !readNumber(record, "slice", sprite.slice, false, problem))
        return false;
    // readNumber lets 0 through, but a sprite without area is refused.
    if (sprite.size.x <= 0 || sprite.size.y <= 0) {
        problem = "fields \"width\" and \"height\" must be above 0";
        return false;
    }
    // A group of the wrong type is ignored rather than reported, and the group stays empty.
    if (record.contains("group") && record["group"].is_string())
        sprite.group = record["group"].get<std::string>();
    return true;
}

// Looks each flag up in the manifest, so the sprites must already have been added. Order and
// repeated names are kept.
bool readFlags(const json& root, const SpriteManifest& manifest, std::vector<std::string>& flags,
               std::string& problem) {
    if (!root.contains("flags")) return true;
    const json& list = root["flags"];
    if (!list.is_array()) {
        problem = field("flags") + " must be an array of sprite names";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || !manifest.find(list[i].get<std::string>())) {
            problem = field("flags") + ": entry " + std::to_string(i) + " is not a sprite of the manifest";
            return false;
        }
        flags.push_back(list[i].get<std::string>());
    }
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
    // The manifest's own folder becomes the base of the sprite files, and its path the prefix of
    // errors.
    return parse(text.str(), path.parent_path(), path.string(), error);
}

std::optional<SpriteManifest> SpriteManifest::parse(const std::string& text,
                                                    const std::filesystem::path& folder,
                                                    const std::string& fileName, std::string& error) {
    json root = parseJsonOrDiscarded(text);
    if (root.is_discarded() || !root.is_object()) {
        error = fileName + ": not a JSON object";
        return std::nullopt;
    }
    if (!root.contains("sprites") || !root["sprites"].is_object()) {
        error = fileName + ": field \"sprites\" must be an object of sprite records";
        return std::nullopt;
    }
    SpriteManifest manifest;
    std::string problem;
    // The message from readNumber is replaced, because 0 is refused here as well and one text
    // covers both cases.
    if (!readNumber(root, "pixelsPerWorldUnit", manifest.pixelsPerWorldUnit_, false, problem) ||
        manifest.pixelsPerWorldUnit_ <= 0) {
        error = fileName + ": field \"pixelsPerWorldUnit\" must be a number above 0";
        return std::nullopt;
    }
    // nlohmann::json walks an object's keys in sorted order, so with several bad sprites the first
    // by name is reported.
    for (const auto& [name, record] : root["sprites"].items()) {
        Sprite sprite;
        if (!readSprite(record, folder, sprite, problem)) {
            error = fileName + ": sprite \"" + name + "\": " + problem;
            return std::nullopt;
        }
        manifest.add(name, std::move(sprite));
    }
    if (!readFlags(root, manifest, manifest.flags_, problem)) {
        error = fileName + ": " + problem;
        return std::nullopt;
    }
    return manifest;
}

// Returns null for an unknown name. The pointer goes into the map: adding other sprites leaves it
// valid, but it must not outlive the manifest.
const SpriteManifest::Sprite* SpriteManifest::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

} // namespace lt
