/*
 * Fills an idle reward bar with game time and lets the player collect its gold and gems, and
 * starts a run from the home screen. One timer drives the claim: InitView loads it from the save,
 * onUpdate advances it, and ShowClaim derives both rewards and the slider from it. ClaimRW pays
 * what ShowClaim last worked out, so the amounts must be recomputed whenever the timer changes.
 * BindWidgets has to run before the rest, as the other methods write straight to the bound texts.
 */
#include "views/HomeView.h"

#include "game/Common.h"
#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/BottomHomeTab.h"
#include "views/GameView.h"
#include "views/NumberFormat.h"
#include "views/TWUpView.h"
#include "views/TextFormat.h"
#include "views/TutView.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

void HomeView::onUpdate() {
    const float dt = time().deltaTime;
    // The sum is tested before it is stored, so the timer stops exactly at CLAIM_TIMER however
    // long the frame was.
    if (currentClaimTimer + dt < Common::CLAIM_TIMER) {
        currentClaimTimer += dt;
        rwTimerTxt->text = Common::ConvertTimer(Common::CLAIM_TIMER - currentClaimTimer);
        ShowClaim();
        return;
    }
    currentClaimTimer = Common::CLAIM_TIMER;
    // Once full, nothing changes until a claim, so the texts and the slider are written on the
    // first full frame alone.
    if (isFull) return;
    ShowClaim();
    rwTimerTxt->text = Localized("FULL");
    isFull = true;
}

// A damaged save cannot put more than a full bar, or less than an empty one, on the claim.
void HomeView::InitView() {
    currentClaimTimer =
        SavedProgress::Of(scene()).FloatInRange(SavedProgress::Key::ClaimTimer, 0.0f, Common::CLAIM_TIMER);
    ShowClaim();
    isFull = currentClaimTimer >= Common::CLAIM_TIMER;
    if (isFull) rwTimerTxt->text = Localized("FULL");
}

void HomeView::ShowClaim() {
    const float filled = currentClaimTimer / Common::CLAIM_TIMER;
    // The casts drop the fraction: at half the time filled is 0.5, and half of an odd maximum such
    // as 5 would give 2.
    currentGoldClaim = static_cast<int32_t>(Common::CLAIM_GOLD * filled);
    currentGemsClaim = static_cast<int32_t>(filled * Common::CLAIM_GEMS);
    goldTxt->text = FormatNumber(currentGoldClaim);
    gemsTxt->text = FormatNumber(currentGemsClaim);
    timerSlider->setValue(filled);
}

void HomeView::SetLangText() {
    battleTxt->text = Localized("HOME_BATTLE");
    // The world is counted from 0 and shown from 1. It is widened before the addition, so the
    // largest int32_t cannot overflow.
    homeWorldTxt->text =
        FormatText(Localized("HOME_WORLD"), {std::to_string(int64_t{game().currentWorld} + 1)});
    bestWaveTxt->text = FormatText(Localized("ACHIEVE_TITLE_COMPLETE_WAVE"), {FormatNumber(game().bestWave)});
    unLockTxt->text = Localized("HOME_UNLOCK_INFO");
    claimTxt->text = Localized("IDLE_BAR_FULL");
    // onUpdate leaves the timer text alone while the bar is full, so a language change has to
    // rewrite it here.
    if (isFull) rwTimerTxt->text = Localized("FULL");
}

void HomeView::ShowView() {
    CompleteShow();
    SetLangText();
}

void HomeView::GoBattle() {
    UIManager& views = ui();
    HideView();
    views.homeTab->HideView();
    views.gameView->InitView();
    views.gameView->ShowView();
    game().InitGame();
    TutView& tut = *views.tutView;
    const SavedProgress progress = SavedProgress::Of(scene());
    // The tutorial flags are stored in one transaction. The second is stored when its tutorial is
    // shown, not when the player finishes it.
    progress.Transaction([&] {
        if (tut.finishTut1 == 0) {
            tut.HideView();
            tut.finishTut1 = 1;
            progress.StoreInt(SavedProgress::Key::Tut(1), 1);
        }
        if (tut.finishTut2 == 0) {
            tut.ShowTut2();
            progress.StoreInt(SavedProgress::Key::Tut(2), 1);
        }
    });
}

// Collecting is allowed at any fill; the next frame's filling rewrites the timer text. The
// emptied bar is stored with the reward, so the same fill can never be claimed twice.
void HomeView::ClaimRW() {
    SavedProgress::Of(scene()).Transaction([this] {
        game().MoreGold(currentGoldClaim);
        game().MoreGems(currentGemsClaim);
        currentClaimTimer = 0;
        SaveTimer();
    });
    // This brings both amounts down to 0 at once, so a second press before the next frame pays
    // nothing.
    ShowClaim();
    isFull = false;
}

void HomeView::SaveTimer() {
    SavedProgress::Of(scene()).StoreFloat(SavedProgress::Key::ClaimTimer, currentClaimTimer);
}

void HomeView::ShowTWUpView() {
    ui().twUpView->ShowView();
}

void HomeView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    battleTxt = BindText(widgets, "battleTxt");
    homeWorldTxt = BindText(widgets, "homeWorldTxt");
    bestWaveTxt = BindText(widgets, "bestWaveTxt");
    unLockTxt = BindText(widgets, "unLockTxt");
    claimTxt = BindText(widgets, "claimTxt");
    rwTimerTxt = BindText(widgets, "rwTimerTxt");
    goldTxt = BindText(widgets, "goldTxt");
    gemsTxt = BindText(widgets, "gemsTxt");
    timerSlider = widgets.slider("timerSlider");
    BindOperation(widgets, "GoBattle", [this] { GoBattle(); });
    BindOperation(widgets, "ClaimRW", [this] { ClaimRW(); });
    BindOperation(widgets, "ShowTWUpView", [this] { ShowTWUpView(); });
}
