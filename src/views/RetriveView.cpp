/*
 * Runs the revive offer, where each opening allows a single choice. The gem path and the ad's
 * reward callback both end in Revive, while declining fades out to the results. The flag chosen_
 * is shared by all three, and InitView has to reset it before an offer can be answered.
 */
#include "views/RetriveView.h"

#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "views/GameView.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

void RetriveView::InitView() {
    chosen_ = false;
    deadTxt->text = Localized("DEAD_RESULT");
    notifyTxt->text = Localized("REVIVAL_GUIDE");
    const std::string continueText = Localized("REVIVAL_REFRESH_CONTINUE");
    continueTxt->text = continueText;
    continueBtnTxt->text = continueText;
}

bool RetriveView::TakeChoice() {
    if (chosen_) return false;
    chosen_ = true;
    return true;
}

void RetriveView::RetriveByRewardVideo() {
    // Only looks at the flag: the choice is taken when the reward arrives, so an ad without a
    // reward leaves the gems and the exit available.
    if (!chosen_) ui().ads->ShowRewardedAd(REWARD_TYPE::RETRIVE);
}

void RetriveView::RetriveByRewardVideoCB() {
    if (TakeChoice()) Revive();
}

void RetriveView::RetriveByGems() {
    if (chosen_) return;
    // Checked before the choice is taken, so a player with 4 gems sees the notice and can still
    // pick the ad or decline; 5 gems are enough.
    if (game().currentGem < retriveGemPrice) {
        ui().ShowNotice("ALERT_LACK_GEM");
        return;
    }
    TakeChoice();
    // The revive and its gems are stored together.
    SavedProgress::Of(scene()).Transaction([&] {
        Revive();
        game().SubGem(retriveGemPrice);
    });
}

void RetriveView::Revive() {
    HideView();
    ui().gameView->GetRetrive();
    game().Retrive();
}

void RetriveView::Exit() {
    if (!TakeChoice()) return;
    // The results open from the fade's callback, once this view has been hidden completely.
    FadeAlpha(0, exitFadeDuration, [this] {
        CompleteHide();
        ui().resultView->ShowView();
    });
}

void RetriveView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    gemBtn = widgets.button("gemBtn");
    rewardBtn = widgets.button("rewardBtn");
    deadTxt = BindText(widgets, "deadTxt");
    notifyTxt = BindText(widgets, "notifyTxt");
    continueTxt = BindText(widgets, "continueTxt");
    continueBtnTxt = BindText(widgets, "continueBtnTxt");
    BindOperation(widgets, "RetriveByGems", [this] { RetriveByGems(); });
    BindOperation(widgets, "RetriveByRewardVideo", [this] { RetriveByRewardVideo(); });
    BindOperation(widgets, "Exit", [this] { Exit(); });
}
