/*
 * Settles a finished run on screen and in the save. Opening the view draws the wave and world,
 * then in one transaction updates the best wave, works out the bonus, stores the earnings as a
 * pending prize and, after a win, moves the world on. From then on one claim is open, which either
 * the plain button or the reward callback of the doubled one can use up. Both end in ClaimWith,
 * which credits the run and leads home.
 */
#include "views/ResultView.h"

#include "game/EnemyInWorld.h"
#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "game/WaveControl.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/NumberFormat.h"
#include "views/TextFormat.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

void ResultView::ShowView() {
    BaseView::ShowView();
    InitView();
}

void ResultView::InitView() {
    const int32_t wave = game().enemyGenerator->CurrentWave();
    // Drawn before the transaction below, since a win changes currentWorld there and the panel
    // must show the world just played.
    ShowWaveAndWorld(wave);
    const SavedProgress progress = SavedProgress::Of(scene());
    progress.Transaction([&] {
        ShowTexts(KeepBestWave(wave));
        // The bonus is worked out before the amounts are stored and shown, so the pending prize
        // and the two texts carry the same figures.
        game().CalBonusReward();
        // Kept until its claim: an app that ends on this screen pays it at the next start.
        progress.StorePendingPrize(SavedProgress::Unclaimed::RunResult,
                                   {game().goldInGame, game().gemsInGame});
        goldValueTxt->text = FormatNumber(game().goldInGame);
        gemValueTxt->text = FormatNumber(game().gemsInGame);
        if (game().currentState == GameManager::GAME_STATE::WIN) {
            game().AdvanceWorld();
            progress.StoreInt(SavedProgress::Key::World, game().currentWorld);
        }
    });
    claimable_ = true;
    startRoutine(ShowAds());
}

void ResultView::ShowWaveAndWorld(int32_t wave) {
    const EnemyInWorld* world = game().enemyGenerator->WorldRecord(game().currentWorld);
    const auto waves = static_cast<int32_t>(world ? world->listEnemyWave.size() : 0);
    // Wave 5 of a world with 20 waves reads "5/20" and fills the bar to 0.25; the casts keep the
    // division from truncating to 0.
    waveProgressTxt->text = FormatNumber(wave) + "/" + FormatNumber(waves);
    // A world without waves shows an empty bar rather than a division by zero.
    waveProgressSlider->setValue(waves > 0 ? static_cast<float>(wave) / static_cast<float>(waves) : 0.0f);
    worldIDxt->text = FormatNumber(world ? world->worldID : game().currentWorld);
}

int32_t ResultView::KeepBestWave(int32_t wave) {
    const SavedProgress progress = SavedProgress::Of(scene());
    int32_t best = progress.Int(SavedProgress::Key::BestWave);
    // With a stored best of 10, wave 12 is saved and returned, while wave 7 leaves the save alone
    // and returns 10. GameManager's copy is refreshed either way.
    if (wave >= best) {
        progress.StoreInt(SavedProgress::Key::BestWave, wave);
        best = wave;
    }
    game().bestWave = best;
    return best;
}

void ResultView::ShowTexts(int32_t bestWave) {
    finishTxt->text = Localized("LAB_FINISH");
    worldCaptionTxt->text = Localized("GAME_OVER_WORLD");
    waveCaptionTxt->text = Localized("GAME_OVER_WAVE");
    bestWaveTxt->text = FormatText(Localized("GAME_OVER_BEST_WAVE"), {FormatNumber(bestWave)});
    const std::string claim = Localized("GO_CLAIM_REWARD");
    receiveRewardTxt->text = claim;
    receivex2RewardTxt->text = "X2 " + claim;
}

void ResultView::Claim() {
    ClaimWith(&GameManager::GetRWGameOver);
}

void ResultView::ClaimX2() {
    // Asking for the ad does not use up the claim: if no reward comes back, the plain claim still
    // works. ClaimX2CB is what closes it.
    if (claimable_) ui().ads->ShowRewardedAd(REWARD_TYPE::X2GOLD_GAME_OVER);
}

void ResultView::ClaimX2CB() {
    ClaimWith(&GameManager::GetRWGameOverX2);
}

// The caller passes the GameManager method that does the crediting, so the plain and doubled
// claims share one guard and one way home.
void ResultView::ClaimWith(void (GameManager::*credit)()) {
    if (!claimable_) return;
    // Cleared before crediting, so a repeated call stops at the check above.
    claimable_ = false;
    (game().*credit)();
    game().BackToHome();
}

lt::Routine ResultView::ShowAds() {
    co_await wait(interstitialDelay);
    ui().ads->ShowInterstital();
}

void ResultView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    finishTxt = BindText(widgets, "finishTxt");
    bestWaveTxt = BindText(widgets, "bestWaveTxt");
    receiveRewardTxt = BindText(widgets, "receiveRewardTxt");
    receivex2RewardTxt = BindText(widgets, "receivex2RewardTxt");
    goldValueTxt = BindText(widgets, "goldValueTxt");
    gemValueTxt = BindText(widgets, "gemValueTxt");
    worldIDxt = BindText(widgets, "worldIDxt");
    worldCaptionTxt = BindText(widgets, "worldCaptionTxt");
    waveCaptionTxt = BindText(widgets, "waveCaptionTxt");
    waveProgressTxt = BindText(widgets, "waveProgressTxt");
    waveProgressSlider = widgets.slider("waveProgressSlider");
    BindOperation(widgets, "Claim", [this] { Claim(); });
    BindOperation(widgets, "ClaimX2", [this] { ClaimX2(); });
}
