#pragma once

#include "views/BaseView.h"

#include <array>

namespace lt {
class UiText;
}

// The popup opened from the home logo: a short picture guide to the game, one row a step.
// Its texts are written in the current language each time it opens.
class TWUpView : public lt::Cloneable<TWUpView, BaseView> {
public:
    lt::Ref<lt::UiText> guideTitleTxt;
    std::array<lt::Ref<lt::UiText>, 4> guideStepTxt;

    // First frame and every frame: nothing to do.
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}
    using BaseView::ShowView;
    // The guide's texts, then the base fade-in.
    void ShowView() override;

    std::string_view ViewName() const override { return "TWUpView"; }
    // The close button runs HideView.
    void BindWidgets(ViewWidgets& widgets) override;
};
