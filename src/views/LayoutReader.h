#pragma once

#include "views/WidgetDescription.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SpriteNames;

// Reads the widget tree of a view layout file and checks every field, throwing ContentError
// with the file, the widget and the field at the first problem. A file holds
//   { "root": widget, "settings": {name: value} }
// where the settings are the view's own content values (sprite names, durations), read and
// checked by the view that binds the layout; only the view's own file, not an included one,
// holds settings.
// and a widget is an object with
//   "name"      text, unique across the view (required)
//   "active"    bool (true)
//   "rect"      {"anchor": [x, y]} (anchors and pivot on one point) or "anchorMin", "anchorMax",
//               "pivot" (fractions from the top-left, y down), "position" [x, y] and "size" [w, h] in
//               canvas pixels; or {"stretch": [left, top, right, bottom]}; no rect fills the parent
//   "fade"      {"alpha", "interactable", "blocksTouches"}
//   "image"     {"sprite" (a manifest name; none fills with the colour), "color" "#rrggbb[aa]", "fill"
//               ("whole", "horizontal", "vertical", "radial"), "fillAmount", "fillReversed",
//               "preserveAspect", "catchesTouches"}
//   "text"      {"text", "fontSize", "color", "align" ("left", "center", "right"), "valign" ("top",
//               "middle", "bottom"), "wrap", "catchesTouches"}
//   "list"      {"spacing", "padding" [left, top, right, bottom], "stretchWidth", "clips"}
//   "button"    "View.Operation", or {"operation", "interactable"}
//   "slider"    {"operation", "value", "interactable", "fill", "handle"} (paths of child widgets)
//   "children"  [widget or {"include": "other_file.json"}], drawn in order, later ones on top
// An include puts the root widget of another file of the same folder in its place.
class LayoutReader {
public:
    LayoutReader(const SpriteNames& sprites, std::filesystem::path folder)
        : sprites_(sprites), folder_(std::move(folder)) {}

    WidgetDescription ReadFile(const std::string& fileName);
    WidgetDescription ReadText(const std::string& text, const std::string& fileName);
    // The settings of the outermost file read; an empty object when it has none.
    const nlohmann::json& Settings() const { return settings_; }

private:
    WidgetDescription ReadRoot(const nlohmann::json& document, const std::string& fileName);
    WidgetDescription ReadWidget(const nlohmann::json& value, const std::string& file,
                                 const std::string& where);
    void ReadChildren(const nlohmann::json& list, WidgetDescription& widget);
    WidgetDescription ReadInclude(const nlohmann::json& value, const WidgetDescription& parent);

    const SpriteNames& sprites_;
    std::filesystem::path folder_;
    std::vector<std::string> including_; // files being read, outermost first, against include cycles
    nlohmann::json settings_ = nlohmann::json::object();
};
