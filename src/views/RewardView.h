#pragma once

#include "game/SavedProgress.h"
#include "platform/core/Ref.h"
#include "views/BaseView.h"

#include <cstdint>

namespace lt {
class UiText;
}

// The lucky chest's reward popup: the gold and gems won, claimed plainly or doubled after a
// rewarded ad; a claim returns to the home tab. At start it also pays what an earlier session
// showed and never saw claimed: a run's result, or a chest.
class RewardView : public lt::Cloneable<RewardView, BaseView> {
public:
    int32_t bonusCoinTotal = 0; // the chest's gold
    int32_t bonusGemTotal = 0;  // the chest's gems
    // What the amounts are: their claim clears that stored prize.
    SavedProgress::Unclaimed source = SavedProgress::Unclaimed::Chest;
    lt::Ref<lt::UiText> coinValueTxt;
    lt::Ref<lt::UiText> gemValueTxt;
    lt::Ref<lt::UiText> rw1Txt;
    lt::Ref<lt::UiText> rw2Txt;
    lt::Ref<lt::UiText> claimTxt;
    lt::Ref<lt::UiText> claimX2Txt;

    // Nothing on the first frame or per frame.
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override;
    void InitValue(int32_t coins, int32_t gems,
                   SavedProgress::Unclaimed from = SavedProgress::Unclaimed::Chest);
    // At start: shows an unclaimed run's result if there is one, else an unclaimed chest.
    void ShowUnclaimed();
    // The fade-in, the popup sound and the chest's amounts.
    void ShowView() override;
    using BaseView::ShowView;

    void Claim();
    void ClaimX2();
    // The reward dispatch for X2GOLD_CHEST.
    void ClaimX2CB();

    std::string_view ViewName() const override { return "RewardView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void Pay(int32_t times);

    // Set by a claim until the next chest opens the popup: a second tap during the fade-out
    // must not pay the chest again.
    bool claimed_ = true;
};
