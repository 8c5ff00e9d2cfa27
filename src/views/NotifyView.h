#pragma once

#include "views/BaseView.h"

#include <string>

namespace lt {
class UiText;
}

// The notice: a message that shows with the base fade and hides itself 1 s of game time
// later. Earlier hide routines are not cancelled, so a second notice within the second
// goes when the first one's second runs out.
class NotifyView : public lt::Cloneable<NotifyView, BaseView> {
public:
    static constexpr float hideDelay = 1.0f; // seconds of game time

    lt::Ref<lt::UiText> contentTxt;

    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}
    using BaseView::ShowView;
    void ShowView() override;
    // The message to show next.
    void InitContent(const std::string& value);

    std::string_view ViewName() const override { return "NotifyView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void PlaceBesideTouch();
    lt::Routine HideViewIE();

    lt::Ref<lt::Entity> panel; // the notice's box, moved next to each touch that raises it
    float touchGap = 0;        // content data: canvas pixels between the finger and the box
};
