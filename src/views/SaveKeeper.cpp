/*
 * Compares the player's gold and gems from frame to frame to spot the first spending, then asks
 * for lasting storage and may show the home screen hint. Separately, it redraws the save's
 * standing in the settings whenever that differs from what was last shown.
 */
#include "views/SaveKeeper.h"

#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "platform/core/Scene.h"
#include "views/HomeScreenHintView.h"
#include "views/SettingView.h"

void SaveKeeper::onUpdate() {
    if (!asked_ && SpentSinceLastFrame()) OnFirstPurchase();
    const lt::SaveKeeping::Standing standing = Keeping().standing();
    if (shown_ == standing || !settingsWired_.present(settings)) return;
    shown_ = standing;
    settings->ShowSaveStanding();
}

// Gold and gems go down only when spent: on a factory level or set, a revive or a chest.
bool SaveKeeper::SpentSinceLastFrame() {
    if (!settingsWired_.present(settings)) return false;
    const GameManager* game = &settings->game();
    // The first sample has nothing to compare with and never counts as spending. Afterwards 120
    // gold falling to 70 counts, and 70 rising to 90 does not.
    const bool spent =
        (lastGold_ && game->currentGold < *lastGold_) || (lastGem_ && game->currentGem < *lastGem_);
    lastGold_ = game->currentGold;
    lastGem_ = game->currentGem;
    return spent;
}

void SaveKeeper::OnFirstPurchase() {
    asked_ = true;
    lt::SaveKeeping& keeping = Keeping();
    if (keeping.standing() == lt::SaveKeeping::Standing::MayBeCleared) keeping.askToKeep();
    const SavedProgress progress = SavedProgress::Of(scene());
    // A missing hint view returns before the key is stored, so the one-time hint is not used up
    // without being shown.
    if (keeping.installed() || progress.Int(SavedProgress::Key::HomeScreenHintShown) != 0 || !hintView)
        return;
    progress.StoreInt(SavedProgress::Key::HomeScreenHintShown, 1);
    hintView->ShowView();
}

lt::SaveKeeping& SaveKeeper::Keeping() const {
    return *scene().services().keeping;
}
