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
    // A message of a few lines, in a taller box, shown for `seconds` of game time.
    void ShowLong(float seconds);
    // The message to show next.
    void InitContent(const std::string& value);

    std::string_view ViewName() const override { return "NotifyView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void PlaceBesideTouch();
    void ShowFor(float seconds, float height);
    lt::Routine HideViewIE(float seconds);

    lt::Ref<lt::Entity> panel; // the notice's box, moved next to each touch that raises it
    float touchGap = 0;        // content data: canvas pixels between the finger and the box
    float shortHeight = 0;     // the box's height in the layout, for a line or two
    float longHeight = 0;      // content data: the box's height for a message of a few lines
};
