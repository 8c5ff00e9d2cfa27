#pragma once

#include "platform/core/Ref.h"
#include "views/BaseView.h"

namespace lt {
class UiText;
}

// The one-time hint of a game that runs in a browser tab: how to add it to the home screen, and
// why (a browser keeps the save of a game there). Shown by the save keeper, hidden by its button.
class HomeScreenHintView : public lt::Cloneable<HomeScreenHintView, BaseView> {
public:
    lt::Ref<lt::UiText> titleTxt, contentTxt, okTxt;

    // First frame: its texts in the current language; a language switch sets them again.
    void onStart() override { SetLangText(); }
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override;

    std::string_view ViewName() const override { return "HomeScreenHintView"; }
    // The button runs HideView.
    void BindWidgets(ViewWidgets& widgets) override;
};
