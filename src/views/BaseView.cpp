/*
 * Shows and hides a screen by tweening its fade group, and keeps the name lists through which its
 * texts and buttons are found. ShowView and HideView both go through FadeAlpha, and the completion
 * they pass writes the final alpha, the touch flags and isShow. BindWidgets has to run first to
 * give the fades a group to act on; without one the alpha steps do nothing, yet isShow still
 * changes at the end.
 */
#include "views/BaseView.h"

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/services/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "views/ViewOperations.h"
#include "views/ViewWidgets.h"

#include <algorithm>

GameManager& BaseView::game() const {
    LT_ASSERT(game_, "a view was not handed the game controller at assembly");
    return *game_;
}

void BaseView::ShowView() {
    // Only alpha is reset; the touch flags keep their earlier values until CompleteShow. A view
    // that is already visible therefore drops to 0 and fades in again.
    if (lt::FadeGroup* group = fadeGroup.get()) group->alpha = 0;
    FadeAlpha(1, fadeDuration, [this] { CompleteShow(); });
}

void BaseView::ShowView(const std::string&) {
    ShowView();
}

void BaseView::HideView() {
    FadeAlpha(0, fadeDuration, [this] { CompleteHide(); });
}

void BaseView::CompleteShow() {
    if (lt::FadeGroup* group = fadeGroup.get()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksTouches = true;
    }
    isShow = true;
}

void BaseView::CompleteHide() {
    if (lt::FadeGroup* group = fadeGroup.get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksTouches = false;
    }
    isShow = false;
}

void BaseView::FadeAlpha(float target, float duration, std::function<void()> completion) {
    auto get = [this] {
        lt::FadeGroup* group = fadeGroup.get();
        return group ? group->alpha : 0.0f;
    };
    auto set = [this](float alpha) {
        if (lt::FadeGroup* group = fadeGroup.get()) group->alpha = alpha;
    };
    // A hide begun during a show leaves two tweens writing the same alpha, and the completion that
    // runs last settles the flags and isShow.
    scene().tweens().to<float>(*this, get, set, target, duration).onComplete(std::move(completion));
}

void BaseView::BindWidgets(ViewWidgets& widgets) {
    fadeGroup = widgets.fade(widgets.root().name);
    for (const ViewWidgets::Control& control : widgets.buttons())
        if (lt::UiButton* button = control.button.get()) registerButton(control.operation, *button);
}

void BaseView::registerText(const std::string& field, lt::UiText& text) {
    auto it =
        std::find_if(texts_.begin(), texts_.end(), [&](const auto& entry) { return entry.first == field; });
    // A repeated name keeps its place in the list and gets the new reference, so a name occurs
    // once.
    if (it != texts_.end())
        it->second = lt::Ref<lt::UiText>(text);
    else
        texts_.emplace_back(field, lt::Ref<lt::UiText>(text));
}

void BaseView::registerButton(const std::string& operation, lt::UiButton& button) {
    buttons_.emplace_back(operation, lt::Ref<lt::UiButton>(button));
}

lt::UiText* BaseView::findText(std::string_view field) const {
    auto it =
        std::find_if(texts_.begin(), texts_.end(), [&](const auto& entry) { return entry.first == field; });
    // Null stands both for an unknown name and for a reference that no longer yields a text.
    return it == texts_.end() ? nullptr : it->second.get();
}

lt::UiButton* BaseView::findButton(std::string_view operation) const {
    auto it = std::find_if(buttons_.begin(), buttons_.end(),
                           [&](const auto& entry) { return entry.first == operation; });
    return it == buttons_.end() ? nullptr : it->second.get();
}

std::string BaseView::Localized(std::string_view textId) const {
    return std::string(scene().services().localization->text(textId));
}

lt::Ref<lt::UiText> BaseView::BindText(ViewWidgets& widgets, const std::string& field) {
    lt::UiText& text = widgets.text(field);
    registerText(field, text);
    return lt::Ref<lt::UiText>(text);
}

void BaseView::BindOperation(ViewWidgets& widgets, const std::string& name, std::function<void()> operation) {
    // ViewName() is virtual, so the prefix is the derived view's: ChooseHome bound by the tab bar
    // becomes "BottomHomeTab.ChooseHome".
    widgets.operations().add(std::string(ViewName()) + "." + name, std::move(operation));
}
