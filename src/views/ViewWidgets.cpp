#include "views/ViewWidgets.h"

#include "game/ContentError.h"
#include "platform/core/Entity.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace {
std::string widgetRecord(const std::string& name) {
    return "widget \"" + name + "\"";
}
} // namespace

lt::Entity& ViewWidgets::entity(const std::string& name) const {
    auto it = entities_.find(name);
    if (it == entities_.end()) throw ContentError(file_, widgetRecord(name), "", "is missing");
    return *it->second;
}

template <class T> T& ViewWidgets::part(const std::string& name, const char* kind) const {
    T* found = entity(name).getComponent<T>();
    if (!found) throw ContentError(fileOf(name), widgetRecord(name), kind, "is missing");
    return *found;
}

lt::UiRect& ViewWidgets::rect(const std::string& name) const {
    return part<lt::UiRect>(name, "rect");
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
    entities_[name] = &entity;
    files_[name] = file;
}

std::string ViewWidgets::fileOf(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? file_ : it->second;
}
