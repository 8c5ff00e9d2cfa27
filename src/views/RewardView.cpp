/*
 * Shows a prize of gold and gems and pays it once, plainly or doubled. InitValue sets the amounts
 * and the stored prize they belong to, and ShowView then displays them and opens the claim, so the
 * two must run in that order. Claim and the ad's reward callback both go through Pay, which
 * credits the amounts and clears that stored prize.
 */
#include "views/RewardView.h"

#include "game/GameManager.h"
#include "game/SafeInt.h"
#include "game/SavedProgress.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/BottomHomeTab.h"
#include "views/NumberFormat.h"
#include "views/StoreView.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

#include <climits>
#include <utility>

void RewardView::SetLangText() {
    rw1Txt->text = Localized("ACHIEVE_REWARD_TX");
    rw2Txt->text = Localized("DAILY_GIFT_REWARD_TX");
    claimTxt->text = Localized("ACHIEVE_CLAIM");
    claimX2Txt->text = Localized("DAILY_GIFT_CLAIM_VIDEO");
}

void RewardView::InitValue(int32_t coins, int32_t gems, SavedProgress::Unclaimed from) {
    bonusCoinTotal = coins;
    bonusGemTotal = gems;
    source = from;
}

void RewardView::ShowUnclaimed() {
    using Unclaimed = SavedProgress::Unclaimed;
    const SavedProgress progress = SavedProgress::Of(scene());
    constexpr SavedProgress::Prize anyRun{INT32_MAX, INT32_MAX};
    // A stored chest is read against the most a chest can hold, whereas a run's result has no
    // bound tighter than the integer type.
    const SavedProgress::Prize chestMost{StoreView::chestGoldMax, StoreView::chestGemsMax};
    for (const auto& [which, most] :
         {std::pair{Unclaimed::RunResult, anyRun}, std::pair{Unclaimed::Chest, chestMost}}) {
        const SavedProgress::Prize prize = progress.PendingPrize(which, most);
        if (!prize.pending()) continue;
        InitValue(prize.gold, prize.gems, which);
        ShowView();
        // One popup holds one prize, so the first pending one wins. If a chest is pending as well,
        // it stays stored for a later call.
        return;
    }
}

void RewardView::ShowView() {
    BaseView::ShowView();
    claimed_ = false;
    AudioManager::instance->rwPopupSfx.play();
    coinValueTxt->text = FormatNumber(bonusCoinTotal);
    gemValueTxt->text = FormatNumber(bonusGemTotal);
}

void RewardView::Claim() {
    Pay(1);
}

void RewardView::ClaimX2() {
    // The popup stays claimable while the ad runs, so the plain claim still works if no reward
    // follows.
    if (!claimed_) ui().ads->ShowRewardedAd(REWARD_TYPE::X2GOLD_CHEST);
}

void RewardView::ClaimX2CB() {
    Pay(2);
}

void RewardView::Pay(int32_t times) {
    if (claimed_) return;
    claimed_ = true;
    AudioManager::instance->goldRWSfx.play();
    const SavedProgress progress = SavedProgress::Of(scene());
    // Crediting and clearing the pending prize belong to one transaction; stored apart, an app
    // that ended between them could pay the prize again at the next start or lose it. For 300 gold
    // and 4 gems, a doubled claim credits 600 and 8.
    progress.Transaction([&] {
        game().MoreGold(SafeInt::Mul(bonusCoinTotal, times));
        game().MoreGems(SafeInt::Mul(bonusGemTotal, times));
        progress.StorePendingPrize(source, {});
    });
    HideView();
    ui().homeTab->ChooseHome();
}

void RewardView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    coinValueTxt = BindText(widgets, "coinValueTxt");
    gemValueTxt = BindText(widgets, "gemValueTxt");
    rw1Txt = BindText(widgets, "rw1Txt");
    rw2Txt = BindText(widgets, "rw2Txt");
    claimTxt = BindText(widgets, "claimTxt");
    claimX2Txt = BindText(widgets, "claimX2Txt");
    BindOperation(widgets, "Claim", [this] { Claim(); });
    BindOperation(widgets, "ClaimX2", [this] { ClaimX2(); });
}
