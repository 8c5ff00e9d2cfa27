#pragma once

#include "views/BaseView.h"

// The popup opened from the home screen: content and layout only, shown and hidden with the
// base fades; it has no texts of its own.
class TWUpView : public lt::Cloneable<TWUpView, BaseView> {
public:
    // First frame and every frame: nothing to do.
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}

    std::string_view ViewName() const override { return "TWUpView"; }
    // The close button runs HideView.
    void BindWidgets(ViewWidgets& widgets) override;
};
