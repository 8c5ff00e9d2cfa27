#pragma once

#include "views/BaseView.h"

#include <cstdint>

namespace lt {
class UiSlider;
class UiText;
} // namespace lt

// The home screen: the world and the best wave, the battle button that starts a run, and
// the idle claim bar, which fills over Common::CLAIM_TIMER seconds of game time towards
// Common::CLAIM_GOLD gold and Common::CLAIM_GEMS gems, also while the screen is hidden.
class HomeView : public lt::Cloneable<HomeView, BaseView> {
public:
    lt::Ref<lt::UiText> battleTxt;
    lt::Ref<lt::UiText> homeWorldTxt;
    lt::Ref<lt::UiText> bestWaveTxt;
    lt::Ref<lt::UiText> unLockTxt;
    lt::Ref<lt::UiText> claimTxt;
    lt::Ref<lt::UiText> rwTimerTxt;
    lt::Ref<lt::UiText> goldTxt;
    lt::Ref<lt::UiText> gemsTxt;
    lt::Ref<lt::UiSlider> timerSlider;

    void onStart() override {}
    // Every frame: the claim bar fills by the frame's game time.
    void onUpdate() override;
    // Loads the claim bar from "ClaimTimer".
    void InitView() override;
    void SetLangText() override;
    // At once, without a fade; then the texts.
    using BaseView::ShowView;
    void ShowView() override;
    void GoBattle();
    void ClaimRW();
    void SaveTimer();
    void ShowTWUpView();

    bool full() const { return isFull; }
    int32_t goldClaim() const { return currentGoldClaim; }
    int32_t gemsClaim() const { return currentGemsClaim; }

    std::string_view ViewName() const override { return "HomeView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void ShowClaim();

    bool isFull = false;
    int32_t currentGoldClaim = 0;
    int32_t currentGemsClaim = 0;
    float currentClaimTimer = 0;
};
