/*
 * Answers a view's lookups for widgets, their parts and the layout's settings, and turns each
 * failed lookup into a ContentError. The builder fills the tables through addWidget; the typed
 * getters then go through part, which goes through entity, while the setting getters share setting
 * and checkedSprite. Entities are held as plain pointers, so lookups are valid only while the
 * scene keeps those entities.
 */
#include "views/ViewWidgets.h"

#include "game/ContentError.h"
#include "platform/core/Entity.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/SpriteNames.h"
#include "views/ViewOperations.h"

namespace {
std::string widgetRecord(const std::string& name) {
    return "widget \"" + name + "\"";
}
} // namespace

lt::Entity& ViewWidgets::entity(const std::string& name) const {
    auto it = entities_.find(name);
    // An unknown name has no file of its own on record, so the view's main file is named.
    if (it == entities_.end()) throw ContentError(file_, widgetRecord(name), "", "is missing");
    return *it->second;
}

// Kept in this source file, where the component headers are included; the class header only
// declares those types. The kind serves just as the field name in the error.
template <class T> T& ViewWidgets::part(const std::string& name, const char* kind) const {
    T* found = entity(name).getComponent<T>();
    if (!found) throw ContentError(fileOf(name), widgetRecord(name), kind, "is missing");
    return *found;
}

lt::UiText& ViewWidgets::text(const std::string& name) const {
    return part<lt::UiText>(name, "text");
}

lt::UiImage& ViewWidgets::image(const std::string& name) const {
    return part<lt::UiImage>(name, "image");
}

lt::UiButton& ViewWidgets::button(const std::string& name) const {
    return part<lt::UiButton>(name, "button");
}

lt::UiSlider& ViewWidgets::slider(const std::string& name) const {
    return part<lt::UiSlider>(name, "slider");
}

lt::FadeGroup& ViewWidgets::fade(const std::string& name) const {
    return part<lt::FadeGroup>(name, "fade");
}

void ViewWidgets::addWidget(const std::string& name, const std::string& file, lt::Entity& entity) {
    // A repeated name would replace the earlier entity; ViewLayout rules that out before it
    // builds.
    entities_[name] = &entity;
    files_[name] = file;
}

std::string ViewWidgets::fileOf(const std::string& name) const {
    auto it = files_.find(name);
    // A widget from an included file is reported under that file, any other name under the main
    // one.
    return it == files_.end() ? file_ : it->second;
}

const nlohmann::json& ViewWidgets::setting(const std::string& name) const {
    // For settings that are not a JSON object contains gives false, so they too end in a
    // ContentError instead of the library's exception.
    if (!settings_.contains(name)) throw ContentError(file_, "settings", name, "is missing");
    return settings_.at(name);
}

std::string ViewWidgets::checkedSprite(const nlohmann::json& value, const std::string& name) const {
    // Tested before get, which would throw the library's own error for another type.
    if (!value.is_string()) throw ContentError(file_, "settings", name, "must be a sprite name");
    std::string sprite = value.get<std::string>();
    if (!sprites_.contains(sprite))
        throw ContentError(file_, "settings", name, "\"" + sprite + "\" is not in the sprite manifest");
    return sprite;
}

std::string ViewWidgets::spriteSetting(const std::string& name) const {
    return checkedSprite(setting(name), name);
}

std::vector<std::string> ViewWidgets::spriteListSetting(const std::string& name, size_t count) const {
    const nlohmann::json& list = setting(name);
    // The array test is needed beside the size, because size() also counts the members of an
    // object and is 0 for null.
    if (!list.is_array() || list.size() != count)
        throw ContentError(file_, "settings", name,
                           "must be a list of " + std::to_string(count) + " sprite names");
    std::vector<std::string> sprites;
    for (const nlohmann::json& item : list)
        sprites.push_back(checkedSprite(item, name));
    return sprites;
}

float ViewWidgets::distanceSetting(const std::string& name) const {
    const nlohmann::json& value = setting(name);
    // The type test comes first, so a text such as "12" never reaches get. 0 passes, -0.5 is
    // refused.
    if (!value.is_number() || value.get<double>() < 0)
        throw ContentError(file_, "settings", name, "must be a number of canvas pixels, 0 or more");
    return value.get<float>();
}

// Call it after the views have added their operations; any earlier, a correct binding would be
// refused too.
void ViewWidgets::CheckBindings() const {
    for (const Binding& binding : bindings_)
        if (!operations_.contains(binding.operation))
            throw ContentError(binding.file, widgetRecord(binding.widget), "operation",
                               "\"" + binding.operation + "\" is no operation of the views");
}
