#pragma once

#include "views/BaseView.h"

namespace lt {
class UiText;
}

// The factory screen of the tab bar. For now it shows its title only: the rows that sell
// permanent levels and the attribute-set unlocks are built on the upgrade rows of the board.
class FactoryView : public lt::Cloneable<FactoryView, BaseView> {
public:
    lt::Ref<lt::UiText> factoryTxt;

    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override;

    std::string_view ViewName() const override { return "FactoryView"; }
    void BindWidgets(ViewWidgets& widgets) override;
};
