#pragma once

#include "platform/core/Ref.h"
#include "views/BaseView.h"

#include <cstdint>

namespace lt {
class Entity;
class UiText;
} // namespace lt

// The store: free gems for a rewarded ad, then a cooldown; and the lucky chest, whose gold
// and gems the chest reward view hands out. The cooldown counts game time whether the store
// is shown or not, and survives a restart through "RewardTimer".
class StoreView : public lt::Cloneable<StoreView, BaseView> {
public:
    static constexpr int32_t freeGems = 10;
    static constexpr int32_t chestPrice = 20; // gems
    static constexpr int chestGoldMin = 50, chestGoldMax = 999;
    static constexpr int chestGemsMin = 1, chestGemsMax = 8;

    lt::Ref<lt::Entity> moreGemBtn;      // shown only while no cooldown runs
    lt::Ref<lt::UiText> retriveTimerTxt; // shown only while the cooldown runs
    lt::Ref<lt::UiText> freeGemsTxt, gemsTxt, getTxt, specialTxt, luckyChestTxt;
    lt::Ref<lt::UiText> freeGemsAmountTxt; // the gems an ad pays
    lt::Ref<lt::UiText> chestPriceTxt;     // the chest's price in gems
    float timer = 0;                       // cooldown seconds left

    // First frame: the saved cooldown.
    void onStart() override { InitView(); }
    // Every frame, shown or hidden: the cooldown runs down.
    void onUpdate() override;
    // Loads the cooldown saved under "RewardTimer" and resumes it where it was; shows the
    // free gems' amount and the chest's price.
    void InitView() override;
    void SetLangText() override;

    // Asks for a rewarded ad paying GEMS_REWARD.
    void GetFreeGems();
    // The ad was watched: 10 gems and a full cooldown.
    void GetFreeGemsCB();
    // 20 gems buy a chest of 50..999 gold and 1..8 gems, handed to the chest reward view.
    void OpenChest();
    void ActiveTimer();
    void DisableTimer();
    // Stores the cooldown left under "RewardTimer"; part of saving all data.
    void SaveTimer();

    std::string_view ViewName() const override { return "StoreView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void ShowCooldown(bool running);

    float remainTimer = 0; // the cooldown last loaded or saved
    bool activeTimer = false;
};
