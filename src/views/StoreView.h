#pragma once

#include "views/BaseView.h"

namespace lt {
class Entity;
class UiText;
} // namespace lt

// The store of the tab bar: free gems for a rewarded ad, then a cooldown of
// Common::REWARD_TIMER seconds of game time that counts also while the store is hidden;
// and the lucky chest.
class StoreView : public lt::Cloneable<StoreView, BaseView> {
public:
    static constexpr int freeGems = 10;
    static constexpr int chestPrice = 20; // gems
    static constexpr int chestGoldMin = 50, chestGoldMax = 999;
    static constexpr int chestGemsMin = 1, chestGemsMax = 8;

    lt::Ref<lt::Entity> moreGemBtn;
    lt::Ref<lt::UiText> retriveTimerTxt;
    lt::Ref<lt::UiText> freeGemsTxt;
    lt::Ref<lt::UiText> gemsTxt;
    lt::Ref<lt::UiText> getTxt;
    lt::Ref<lt::UiText> specialTxt;
    lt::Ref<lt::UiText> luckyChestTxt;
    float timer = 0; // cooldown seconds left

    // First frame: the cooldown loaded from "RewardTimer".
    void onStart() override { InitView(); }
    // Every frame while the cooldown runs.
    void onUpdate() override;
    void InitView() override;
    void SetLangText() override;
    void GetFreeGems();
    void GetFreeGemsCB();
    // The lucky chest: 20 gems buy a random amount of gold and gems, shown by the chest reward view.
    void OpenChest();
    void ActiveTimer();
    void DisableTimer();
    void SaveTimer();

    std::string_view ViewName() const override { return "StoreView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    float remainTimer = 0;
    bool activeTimer = false;
};
