#pragma once

#include "platform/render/Vec2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace lt {

// The sprite list of assets/sprites/manifest.json: for every sprite name its image file
// (relative to the manifest), its natural size in canvas pixels and its pivot.
//   { "sprites": { "turret": { "file": "turret.svg", "size": [128, 128], "pivot": [0.5, 0.5] } } }
// The pivot is a fraction of the size from the top-left corner; it defaults to the centre.
class SpriteManifest {
public:
    struct Sprite {
        std::filesystem::path file; // absolute, or relative to the working directory
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
    };

    // Reads and checks the manifest; on failure returns nothing and names file, sprite and field in error.
    static std::optional<SpriteManifest> load(const std::filesystem::path& path, std::string& error);
    static std::optional<SpriteManifest> parse(const std::string& json, const std::filesystem::path& folder,
                                               const std::string& fileName, std::string& error);

    void add(const std::string& name, Sprite sprite) { sprites_[name] = std::move(sprite); }
    const Sprite* find(const std::string& name) const;
    size_t size() const { return sprites_.size(); }

private:
    std::unordered_map<std::string, Sprite> sprites_;
};

} // namespace lt
