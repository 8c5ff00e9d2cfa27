#include "views/StoreView.h"

#include "game/Common.h"
#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/ChestReward.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

#include <algorithm>
#include <cmath>

void StoreView::onUpdate() {
    if (!activeTimer) return;
    const float dt = time().deltaTime;
    if (timer - dt > 0) {
        timer -= dt;
        retriveTimerTxt->text = "Resets In: " + Common::ConvertTimer(timer);
        return;
    }
    timer = 0;
    DisableTimer();
}

// A damaged save cannot hold the free gems back for longer than one cooldown.
void StoreView::InitView() {
    float stored = scene().services().prefs->getFloat("RewardTimer");
    remainTimer = std::isfinite(stored) ? std::clamp(stored, 0.0f, Common::REWARD_TIMER) : 0.0f;
    if (remainTimer <= 0)
        DisableTimer();
    else
        ActiveTimer();
    timer = remainTimer;
}

void StoreView::SetLangText() {
    freeGemsTxt->text = Localized("STORE_FREE_GEM");
    gemsTxt->text = Localized("GEM");
    getTxt->text = Localized("CLAIM_TX");
    specialTxt->text = Localized("STORE_SPECIAL_OFFER_TITLE");
    luckyChestTxt->text = Localized("LUCKY_CHEST");
}

void StoreView::GetFreeGems() {
    ui().ads->ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
}

void StoreView::GetFreeGemsCB() {
    AudioManager::instance->goldRWSfx.play();
    GameManager::instance->MoreGems(freeGems);
    moreGemBtn->setActive(false);
    ActiveTimer();
}

// Without a chest reward view to pay it the chest is not sold, so no gems go for nothing.
void StoreView::OpenChest() {
    GameManager& game = *GameManager::instance;
    if (game.currentGem < chestPrice) {
        ui().ShowNotice("ALERT_LACK_GEM");
        return;
    }
    auto* reward = dynamic_cast<ChestReward*>(ui().rewardView.get());
    if (!reward) {
        lt::Log::warning("the lucky chest has no reward view to pay it");
        return;
    }
    game.SubGem(chestPrice);
    lt::Random& random = *scene().services().random;
    const int gold = random.range(chestGoldMin, chestGoldMax);
    const int gems = random.range(chestGemsMin, chestGemsMax);
    reward->InitValue(gold, gems);
    ui().rewardView->ShowView();
    HideView();
}

void StoreView::ActiveTimer() {
    activeTimer = true;
    timer = Common::REWARD_TIMER;
    retriveTimerTxt->entity().setActive(true);
    moreGemBtn->setActive(false);
}

void StoreView::DisableTimer() {
    activeTimer = false;
    retriveTimerTxt->entity().setActive(false);
    moreGemBtn->setActive(true);
}

void StoreView::SaveTimer() {
    remainTimer = timer;
    scene().services().prefs->setFloat("RewardTimer", timer);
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
    BindOperation(widgets, "GetFreeGems", [this] { GetFreeGems(); });
    BindOperation(widgets, "GetFreeGemsCB", [this] { GetFreeGemsCB(); });
    BindOperation(widgets, "OpenChest", [this] { OpenChest(); });
}
