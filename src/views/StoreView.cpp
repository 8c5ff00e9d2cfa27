/*
 * Runs the store's two offers: gems paid for a watched ad, followed by a cooldown, and a chest
 * bought with gems. While activeTimer is set, onUpdate counts timer down, and SaveTimer and
 * InitView carry it across sessions. GetFreeGems only asks for the ad; the gems are paid in
 * GetFreeGemsCB. OpenChest takes the price, draws the prize and passes it to RewardView. Both
 * offers change the balance and the stored progress inside one transaction.
 */
#include "views/StoreView.h"

#include "game/AdControl.h"
#include "game/Common.h"
#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "game/TextId.h"
#include "platform/base/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/NumberFormat.h"
#include "views/RewardView.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

namespace {
// Not translated: the same in every language.
constexpr const char* resetsInCaption = "Resets In: ";

void SetText(const lt::Ref<lt::UiText>& label, std::string value) {
    if (label) label->text = std::move(value);
}
} // namespace

void StoreView::onUpdate() {
    if (!activeTimer) return;
    const float dt = time().deltaTime;
    // The step is tested before it is taken, so counting down never brings the timer below zero.
    // With 0.01 s left and a frame of 0.016 s, it is set to 0 and the button comes back.
    if (timer - dt > 0) {
        timer -= dt;
        SetText(retriveTimerTxt, resetsInCaption + Common::ConvertTimer(timer));
    } else {
        timer = 0;
        DisableTimer();
    }
}

void StoreView::InitView() {
    // A cooldown is never longer than a full one, whatever the store holds.
    remainTimer =
        SavedProgress::Of(scene()).FloatInRange(SavedProgress::Key::RewardTimer, 0.0f, Common::REWARD_TIMER);
    if (remainTimer <= 0)
        DisableTimer();
    else
        ActiveTimer();
    // ActiveTimer sets timer to the full cooldown, so the loaded remainder has to be written after
    // it. Written earlier, it would be lost and a restart would begin the whole cooldown again.
    timer = remainTimer;
    SetText(freeGemsAmountTxt, FormatNumber(freeGems));
    SetText(chestPriceTxt, FormatNumber(chestPrice));
}

void StoreView::SetLangText() {
    SetText(freeGemsTxt, Localized(TextIdName(TextId::STORE_FREE_GEM)));
    SetText(gemsTxt, Localized(TextIdName(TextId::GEM)));
    SetText(getTxt, Localized(TextIdName(TextId::CLAIM_TX)));
    SetText(specialTxt, Localized(TextIdName(TextId::STORE_SPECIAL_OFFER_TITLE)));
    SetText(luckyChestTxt, Localized(TextIdName(TextId::LUCKY_CHEST)));
}

void StoreView::GetFreeGems() {
    ui().ads->ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
}

// The cooldown is stored with the gems, so a restart cannot pay the same offer again.
void StoreView::GetFreeGemsCB() {
    AudioManager::instance->goldRWSfx.play();
    SavedProgress::Of(scene()).Transaction([this] {
        game().MoreGems(freeGems);
        ActiveTimer(); // hides the button
        // SaveTimer writes timer as it stands, so it has to follow ActiveTimer, which has just set
        // it to the full cooldown.
        SaveTimer();
    });
}

// Without a chest reward view to pay it the chest is not sold, so no gems go for nothing.
void StoreView::OpenChest() {
    RewardView* reward = ui().rewardView.get();
    if (!reward) {
        lt::Log::warning("the lucky chest has no reward view to pay it");
        return;
    }
    // A balance equal to the price is enough: 20 gems buy the chest, 19 do not.
    if (game().currentGem < chestPrice) {
        ui().ShowNotice(TextIdName(TextId::ALERT_LACK_GEM));
        return;
    }
    // The prize is stored with its price and paid at the next start if it is not claimed now.
    const SavedProgress progress = SavedProgress::Of(scene());
    progress.Transaction([&] {
        game().SubGem(chestPrice);
        lt::Random& random = *scene().services().random;
        const int32_t gold = random.range(chestGoldMin, chestGoldMax);
        const int32_t gems = random.range(chestGemsMin, chestGemsMax);
        // The prize is stored and handed to the reward view with the same amounts and the same
        // Chest key, so what the player is shown is what was stored.
        progress.StorePendingPrize(SavedProgress::Unclaimed::Chest, {gold, gems});
        reward->InitValue(gold, gems, SavedProgress::Unclaimed::Chest);
    });
    // The view opens only after the transaction call, when the price has been taken and the view
    // holds its amounts.
    reward->ShowView();
    HideView();
}

void StoreView::ActiveTimer() {
    activeTimer = true;
    timer = Common::REWARD_TIMER;
    ShowCooldown(true);
}

// This leaves timer as it is: onUpdate sets it to 0 beforehand, and InitView writes the loaded
// value afterwards.
void StoreView::DisableTimer() {
    activeTimer = false;
    ShowCooldown(false);
}

void StoreView::ShowCooldown(bool running) {
    if (retriveTimerTxt) retriveTimerTxt->entity().setActive(running);
    if (moreGemBtn) moreGemBtn->setActive(!running);
}

void StoreView::SaveTimer() {
    remainTimer = timer;
    SavedProgress::Of(scene()).StoreFloat(SavedProgress::Key::RewardTimer, timer);
}

void StoreView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    moreGemBtn = widgets.entity("moreGemBtn");
    retriveTimerTxt = BindText(widgets, "retriveTimerTxt");
    freeGemsTxt = BindText(widgets, "freeGemsTxt");
    gemsTxt = BindText(widgets, "gemsTxt");
    getTxt = BindText(widgets, "getTxt");
    specialTxt = BindText(widgets, "specialTxt");
    luckyChestTxt = BindText(widgets, "luckyChestTxt");
    freeGemsAmountTxt = BindText(widgets, "freeGemsAmountTxt");
    chestPriceTxt = BindText(widgets, "chestPriceTxt");
    BindOperation(widgets, "GetFreeGems", [this] { GetFreeGems(); });
    BindOperation(widgets, "GetFreeGemsCB", [this] { GetFreeGemsCB(); });
    BindOperation(widgets, "OpenChest", [this] { OpenChest(); });
}
