#pragma once

#include "platform/core/Ref.h"
#include "views/BaseView.h"

#include <cstdint>

namespace lt {
class UiButton;
class UiText;
} // namespace lt

// The revive offer after the turret's destruction while revives remain: revive by a rewarded
// ad or for gems, or decline and go on to the results.
class RetriveView : public lt::Cloneable<RetriveView, BaseView> {
public:
    static constexpr int32_t retriveGemPrice = 5;
    static constexpr float exitFadeDuration = 0.5f; // seconds of game time

    lt::Ref<lt::UiButton> gemBtn;
    lt::Ref<lt::UiButton> rewardBtn;
    lt::Ref<lt::UiText> deadTxt;
    lt::Ref<lt::UiText> notifyTxt;
    lt::Ref<lt::UiText> continueTxt;
    lt::Ref<lt::UiText> continueBtnTxt;

    // Nothing on the first frame or per frame; the texts are set each time the offer opens.
    void onStart() override {}
    void onUpdate() override {}
    // Each time the offer opens: its texts, and a new choice to make.
    void InitView() override;
    void SetLangText() override {}

    void RetriveByRewardVideo();
    // The reward dispatch for RETRIVE.
    void RetriveByRewardVideoCB();
    void RetriveByGems();
    // Declined: fade out over half a second, then the results.
    void Exit();

    std::string_view ViewName() const override { return "RetriveView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    // One choice per offer: a second tap during the fade-out would revive twice or show the
    // results twice (and pay the run's bonus twice).
    bool TakeChoice();
    void Revive();

    // No offer is open until the first one: a revive reward then would start a run at home.
    bool chosen_ = true;
};
