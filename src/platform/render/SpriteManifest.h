#pragma once

#include "platform/base/Vec2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lt {

// The sprite list of assets/sprites/manifest.json:
//   { "pixelsPerWorldUnit": 100, "flags": ["flag_english", ...],
//     "sprites": { "btn_blue": { "file": "btn_blue.svg", "width": 240, "height": 96,
//                                "pivot": [0.5, 0.5], "group": "ui", "slice": 32 } } }
// Sizes are the sprite's own pixels: on the canvas for widgets, and pixelsPerWorldUnit of
// them make one world unit for sprites in the world. The pivot is a fraction of the size
// from the top-left corner (default the centre); slice is the width of the border that
// keeps its size when a widget stretches the sprite (0: the whole sprite stretches).
class SpriteManifest {
public:
    struct Sprite {
        std::filesystem::path file; // the manifest's folder joined with the sprite's file
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
        float slice = 0;
        std::string group;
    };

    // Reads and checks the manifest; on failure returns nothing and names file, sprite and field in error.
    static std::optional<SpriteManifest> load(const std::filesystem::path& path, std::string& error);
    static std::optional<SpriteManifest> parse(const std::string& json, const std::filesystem::path& folder,
                                               const std::string& fileName, std::string& error);

    void add(const std::string& name, Sprite sprite) { sprites_[name] = std::move(sprite); }
    const Sprite* find(const std::string& name) const;
    size_t size() const { return sprites_.size(); }
    float pixelsPerWorldUnit() const { return pixelsPerWorldUnit_; }
    // Sprite names listed under "flags", in order: the language badges.
    const std::vector<std::string>& flags() const { return flags_; }

private:
    std::unordered_map<std::string, Sprite> sprites_;
    float pixelsPerWorldUnit_ = 100;
    std::vector<std::string> flags_;
};

} // namespace lt
