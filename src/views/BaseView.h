#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lt {
class FadeGroup;
class UiButton;
class UiText;
} // namespace lt

class GameManager;
class UIManager;
class ViewWidgets;

// Every screen and popup: a behaviour on the root of its widgets, shown and hidden by
// fading the root's fade group. A view never creates or destroys its widgets; it binds
// them by name from its layout (BindWidgets) when the screens are assembled.
class BaseView : public lt::Behaviour {
public:
    static constexpr float fadeDuration = 0.2f; // seconds of game time

    lt::Ref<lt::FadeGroup> fadeGroup;
    bool isShow = false; // true from the end of a show until the end of the next hide

    // On the view's first frame. May touch anything.
    void onStart() override = 0;
    // Every frame, shown or hidden (hiding never deactivates a view). May touch anything.
    void onUpdate() override = 0;
    // Fills the view from the game state.
    virtual void InitView() = 0;
    // Sets the view's fixed texts from the current language.
    virtual void SetLangText() = 0;
    // Alpha to 0 at once, then a 0.2 s fade to 1; interactable and blocking only at its end.
    virtual void ShowView();
    // Shows the view exactly like ShowView(); the content is not used.
    virtual void ShowView(const std::string& content);
    // A 0.2 s fade to 0; the view stays interactable until its end. Fades are never cancelled:
    // each one started applies its end step when it ends.
    virtual void HideView();

    // The class name, which prefixes the names of the view's operations ("HomeView").
    virtual std::string_view ViewName() const = 0;
    // Binds the fade group of the layout's root, the buttons and, in derived views, every widget
    // field and operation. Throws ContentError when a widget is missing.
    virtual void BindWidgets(ViewWidgets& widgets);

    // The game controller and the holder of all views, both handed over when the screens are
    // assembled; the helpers a view owns reach the controller through it.
    GameManager& game() const;
    UIManager& ui() const { return *uiManager_; }
    void setGame(GameManager& controller) { game_ = &controller; }
    void setUIManager(UIManager& holder) { uiManager_ = &holder; }

    // What a script can read and press: texts by field name, buttons by "View.Operation". A text
    // registered again under its name replaces the earlier one; several buttons may share an
    // operation, and the first registered is found.
    void registerText(const std::string& field, lt::UiText& text);
    void registerButton(const std::string& operation, lt::UiButton& button);
    lt::UiText* findText(std::string_view field) const;
    lt::UiButton* findButton(std::string_view operation) const;
    const std::vector<std::pair<std::string, lt::Ref<lt::UiText>>>& texts() const { return texts_; }
    const std::vector<std::pair<std::string, lt::Ref<lt::UiButton>>>& buttons() const { return buttons_; }

protected:
    // The end steps of a fade-in and a fade-out.
    void CompleteShow();
    void CompleteHide();
    // Tweens the fade group's alpha from its value when the tween begins to target, in game time.
    void FadeAlpha(float target, float duration, std::function<void()> completion);

    // The text of a text identifier in the current language.
    std::string Localized(std::string_view textId) const;
    // Binds a text field and registers it under its field name.
    lt::Ref<lt::UiText> BindText(ViewWidgets& widgets, const std::string& field);
    // Adds an operation of this view under "ViewName.name".
    void BindOperation(ViewWidgets& widgets, const std::string& name, std::function<void()> operation);

private:
    GameManager* game_ = nullptr;
    UIManager* uiManager_ = nullptr;
    std::vector<std::pair<std::string, lt::Ref<lt::UiText>>> texts_;
    std::vector<std::pair<std::string, lt::Ref<lt::UiButton>>> buttons_;
};
