#pragma once

#include <filesystem>
#include <set>
#include <string>

// The names of the sprites of assets/sprites/manifest.json, so a layout can be checked
// against them before anything is drawn.
class SpriteNames {
public:
    // Throws ContentError when the manifest cannot be read or holds no "sprites" object.
    static SpriteNames Load(const std::filesystem::path& manifest);

    void add(const std::string& name) { names_.insert(name); }
    bool contains(const std::string& name) const { return names_.count(name) != 0; }
    size_t size() const { return names_.size(); }

private:
    std::set<std::string> names_;
};
