#pragma once

#include "views/BaseView.h"

#include <string>

namespace lt {
class UiImage;
class UiText;
} // namespace lt

// The tab bar under the three home screens: factory, home and store.
class BottomHomeTab : public lt::Cloneable<BottomHomeTab, BaseView> {
public:
    lt::Ref<lt::UiImage> factoryTab;
    lt::Ref<lt::UiImage> homeTab;
    lt::Ref<lt::UiImage> storeTab;
    std::string tabOn;  // sprite of the chosen tab (content data)
    std::string tabOff; // sprite of the others
    lt::Ref<lt::UiText> factoryTxt;
    lt::Ref<lt::UiText> battleTxt;
    lt::Ref<lt::UiText> storeTxt;
    // The banked gold and gems, shown over the home screens where the battle HUD is hidden.
    lt::Ref<lt::UiText> walletGoldTxt;
    lt::Ref<lt::UiText> walletGemTxt;

    // First frame: the home tab is chosen, click sound included.
    void onStart() override { ChooseHome(); }
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override;
    void ChooseFactory();
    void ChooseHome();
    void ChooseStore();
    void RefreshWallet();

    std::string_view ViewName() const override { return "BottomHomeTab"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void ShowTabs(bool factory, bool home, bool store);
};
