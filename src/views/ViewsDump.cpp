/*
 * Writes the state of the assembled views as a JSON array, one object per entry of the manager,
 * without changing the views.
 */
#include "views/ViewsDump.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiText.h"
#include "views/BaseView.h"
#include "views/UIManager.h"

namespace {

nlohmann::json viewState(const UIManager::ViewEntry& entry) {
    const BaseView& view = *entry.view;
    nlohmann::json state = {
        {"field", entry.field}, {"view", std::string(view.ViewName())}, {"isShow", view.isShow}};
    // Without a fade group the three keys are absent, not false or null, so a reader must allow
    // for that.
    if (const lt::FadeGroup* group = view.fadeGroup.get()) {
        state["alpha"] = group->alpha;
        state["interactable"] = group->interactable;
        state["blocksTouches"] = group->blocksTouches;
    }
    // Made an object explicitly, because a default JSON value is null; a view without texts then
    // gives {}, and one without buttons [].
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [field, text] : view.texts())
        if (const lt::UiText* label = text.get()) texts[field] = label->text;
    state["texts"] = texts;
    nlohmann::json buttons = nlohmann::json::array();
    // Only the operation name is used, so it is listed whatever the state of its button.
    for (const auto& [operation, button] : view.buttons())
        buttons.push_back(operation);
    state["buttons"] = buttons;
    return state;
}

} // namespace

nlohmann::json ViewsDump::Of(const UIManager& ui) {
    nlohmann::json views = nlohmann::json::array();
    for (const UIManager::ViewEntry& entry : ui.views())
        views.push_back(viewState(entry));
    return views;
}
