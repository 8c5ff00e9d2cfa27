#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "views/BaseView.h"

namespace lt {
class UiSlider;
class UiText;
} // namespace lt

class GameManager;

// The run's results: waves reached, best wave, world, and the gold and gems earned with the
// end-of-run bonus. Opening it keeps the best wave, moves on to the next world after a win
// and asks for an interstitial a second later; a claim, plain or doubled after a rewarded ad,
// credits the run and returns home.
class ResultView : public lt::Cloneable<ResultView, BaseView> {
public:
    static constexpr float interstitialDelay = 1; // seconds of game time after opening

    lt::Ref<lt::UiText> finishTxt;
    lt::Ref<lt::UiText> bestWaveTxt;
    lt::Ref<lt::UiText> receiveRewardTxt;
    lt::Ref<lt::UiText> receivex2RewardTxt;
    lt::Ref<lt::UiText> goldValueTxt;
    lt::Ref<lt::UiText> gemValueTxt;
    lt::Ref<lt::UiText> worldIDxt;
    lt::Ref<lt::UiText> worldCaptionTxt; // names the number beside it
    lt::Ref<lt::UiText> waveCaptionTxt;
    lt::Ref<lt::UiText> waveProgressTxt;
    lt::Ref<lt::UiSlider> waveProgressSlider;

    // Nothing on the first frame or per frame.
    void onStart() override {}
    void onUpdate() override {}
    // The fade-in, then the results.
    void ShowView() override;
    using BaseView::ShowView;
    // The results of the run that just ended; runs on every show.
    void InitView() override;
    void SetLangText() override {}

    void Claim();
    void ClaimX2();
    // The reward dispatch for X2GOLD_GAME_OVER.
    void ClaimX2CB();

    std::string_view ViewName() const override { return "ResultView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void ShowWaveAndWorld(int32_t wave);
    int32_t KeepBestWave(int32_t wave);
    void ShowTexts(int32_t bestWave);
    // Credits the run (plainly or doubled) and returns home, once per result.
    void ClaimWith(void (GameManager::*credit)());
    lt::Routine ShowAds();

    // Set when the results open, cleared by their claim: a second tap during the fade-out, or
    // a doubled reward that arrives once this run is claimed (in a later run, say, while its
    // revive offer is open), would pay amounts that are not this result's.
    bool claimable_ = false;
};
