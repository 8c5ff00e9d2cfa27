#pragma once

#include "views/BaseView.h"

// A popup opened from the home screen; it has no texts and nothing beyond the base fades.
class TWUpView : public lt::Cloneable<TWUpView, BaseView> {
public:
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}

    std::string_view ViewName() const override { return "TWUpView"; }
    void BindWidgets(ViewWidgets& widgets) override;
};
