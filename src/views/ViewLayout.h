#pragma once

#include "views/ViewWidgets.h"
#include "views/WidgetDescription.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace lt {
class Entity;
class Scene;
} // namespace lt

class SpriteNames;
class ViewOperations;

// The checked widget tree of one view, read from a layout file of assets/layout (the format
// is described at LayoutReader). Loading throws ContentError naming the file, the widget and
// the field of the first problem; widget names are unique across the view, includes too.
class ViewLayout {
public:
    static ViewLayout Load(const std::filesystem::path& folder, const std::string& fileName,
                           const SpriteNames& sprites);
    static ViewLayout Parse(const std::string& text, const std::string& fileName,
                            const std::filesystem::path& folder, const SpriteNames& sprites);

    const std::string& file() const { return file_; }
    const WidgetDescription& root() const { return root_; }
    const nlohmann::json& settings() const { return settings_; }

    // Creates the view's entities under parent (null: at the scene's root). Buttons and
    // sliders run their operation through operations, looked up when they are used.
    ViewWidgets Build(lt::Scene& scene, lt::Entity* parent, ViewOperations& operations) const;

private:
    ViewLayout(std::string file, WidgetDescription root, nlohmann::json settings, const SpriteNames& sprites)
        : file_(std::move(file)), root_(std::move(root)), settings_(std::move(settings)), sprites_(&sprites) {
    }
    void CheckUniqueNames() const;

    std::string file_;
    WidgetDescription root_;
    nlohmann::json settings_;
    const SpriteNames* sprites_;
};
