#include "views/GameView.h"

#include "game/Common.h"
#include "game/GameManager.h"
#include "game/SavedProgress.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/MainBoard.h"
#include "views/NumberFormat.h"
#include "views/SettingView.h"
#include "views/TextFormat.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

#include <algorithm>

namespace {

// The sums the HUD shows, without the overflow of adding two counters near their limit.
std::string sumText(int32_t a, int32_t b) {
    // The operands are widened before the addition: 2147483647 + 1 gives 2147483648.
    return std::to_string(int64_t{a} + int64_t{b});
}

} // namespace

void GameView::onUpdate() {
    const float dt = time().deltaTime;
    // Off while the revive counter is full, which keeps the refill from adding beyond maxRetrive.
    if (activeTimer) UpdateRetriveTimer(dt);
    if (game().currentState == GameManager::GAME_STATE::PLAYING) UpdateOfferClock(dt);
}

void GameView::InitView() {
    mainBoard->UpdateTextInBar();
    mainBoard->ClickAtkTab();
    RefreshSpeedText();
    RefreshCurrencyText();
    // An offer still counting down from the last run goes now: its end step would push this
    // run's first offer past its window.
    stopAllRoutines();
    // The stopped routine can no longer reach EndOffer, so its cleanup is done here. A
    // waitToDisable left true would keep UpdateOfferClock from starting another countdown.
    coinX4Random->setActive(false);
    waitToDisable = false;
    timerGoldRW = 0;
    // Assigned, not added as in EndOffer, so a threshold grown during an earlier run does not
    // carry over.
    rwCoinTimerRandom = scene().services().random->range(firstOfferMin, firstOfferMax);
    if (game().remainRetrive < maxRetrive)
        ActiveTimer();
    else
        DisableTimer();
    RefreshRetriveText();
}

void GameView::SetLangText() {
    gameSpeedText->text = Localized("LAB_GAME_SPEED");
    waveTxt->text = Localized("LB_WAVE") + " ";
    RefreshRetriveText();
}

void GameView::SetLangUpgradeText() {
    mainBoard->SetLangUpgradeText();
}

void GameView::RefreshCurrencyText() {
    coinTxt->text = FormatNumber(game().currentCoin);
    goldTxt->text = sumText(game().currentGold, game().goldInGame);
    gemTxt->text = sumText(game().currentGem, game().gemsInGame);
    crystalTxt->text = FormatNumber(game().currentCrystal);
}

// Asked every frame; the text is written only when the whole numbers it shows change.
void GameView::UpdateTurretHPSlider(float currentHP, float maxHP) {
    const std::pair<int32_t, int32_t> shown{Common::RoundHalfEven(currentHP), Common::RoundHalfEven(maxHP)};
    // Written into the text's own buffer: a turret under fire changes it every few frames.
    if (shown != shownHP_) {
        std::string& text = turretHpText->text;
        text.clear();
        text += FormatNumber(shown.first);
        text += '/';
        text += FormatNumber(shown.second);
        shownHP_ = shown;
    }
    // A turret without health shows an empty bar rather than a fraction of nothing.
    turretHPSlider->setValue(maxHP > 0 ? currentHP / maxHP : 0.0f);
}

void GameView::RefreshWaveText(int32_t mWave) {
    waveTxt->text = Localized("LB_WAVE") + " ";
    waveValueTxt->text = FormatNumber(mWave);
}

void GameView::RefreshWaveProgress(float progress) {
    waveProgress->setValue(progress);
}

void GameView::RefreshSpeedText() {
    gameSpeedText->text = Localized("LAB_GAME_SPEED");
    const float speed = time().timeScale;
    // 1.0 and 1.5 are exact as floats, so comparing with == works; any other scale reads X2.
    gameSpeedValueText->text = speed == 1.0f ? "X1" : speed == 1.5f ? "X1.5" : "X2";
}

void GameView::RefreshRetriveText() {
    remainRetriveTxt->text = FormatText(Localized("REVIVAL_STATUS_MAX"),
                                        {FormatNumber(game().remainRetrive), FormatNumber(maxRetrive)});
}

void GameView::ActiveTimer() {
    activeTimer = true;
    retriveTimerTxt->entity().setActive(true);
}

void GameView::DisableTimer() {
    activeTimer = false;
    retriveTimerTxt->entity().setActive(false);
}

void GameView::GetRetrive() {
    GameManager& g = game();
    // Must be tested before the decrement: going from 5 to 4 starts a full countdown, while going
    // from 4 to 3 leaves the running one alone.
    if (g.remainRetrive >= maxRetrive) timer = Common::COUNT_DOWN_TIMER;
    if (g.remainRetrive > 0) --g.remainRetrive;
    ActiveTimer();
    RefreshRetriveText();
    StoreRetrive();
}

// A counter at or above its maximum stops the refill, so a damaged save cannot grow it further.
void GameView::UpdateRetriveTimer(float dt) {
    if (timer > 0) {
        timer -= dt;
        // The step that ends the countdown takes it below zero; that last frame reads 0m 0s.
        retriveTimerTxt->text = Common::ConvertTimer(std::max(timer, 0.0f));
        return;
    }
    // Reached on the frame after the countdown ran out. One call adds a single revive, and the
    // overshoot is dropped rather than carried into the next countdown.
    GameManager& g = game();
    ++g.remainRetrive;
    // From 3 the counter becomes 4 and a new countdown begins; from 4 it becomes 5 and the timer
    // is switched off.
    if (g.remainRetrive >= maxRetrive)
        DisableTimer();
    else
        timer = Common::COUNT_DOWN_TIMER;
    RefreshRetriveText();
    StoreRetrive();
}

void GameView::StoreRetrive() const {
    SavedProgress::Of(scene()).StoreInt(SavedProgress::Key::RemainRetrive, game().remainRetrive);
}

void GameView::UpdateOfferClock(float dt) {
    timerGoldRW += dt;
    lt::Entity& offer = *coinX4Random;
    // The clock keeps counting while the offer is shown, but this return stops it from being
    // raised again; EndOffer zeroes the clock afterwards.
    if (timerGoldRW < rwCoinTimerRandom || offer.activeSelf()) return;
    timerGoldRW = 0;
    offer.setActive(true);
    // One countdown at a time: a second routine would write to the same text and call EndOffer
    // once more.
    if (waitToDisable) return;
    waitToDisable = true;
    startRoutine(DisableRWCoin());
}

// Each tick lasts about one real second whatever the speed: the wait is the speed in game time.
lt::Routine GameView::DisableRWCoin() {
    for (int count = offerTicks; count >= 1; --count) {
        if (!waitToDisable) break;
        AudioManager::instance->tickSfx.play();
        rwCoinDisableTimerTxt->text = FormatNumber(count);
        // Read afresh for each tick, so a speed change counts from the next wait on. At X2 the
        // wait is 2 game seconds.
        co_await wait(time().timeScale);
    }
    EndOffer();
}

void GameView::EndOffer() {
    timerGoldRW = 0;
    waitToDisable = false;
    // The threshold grows instead of being replaced: after a first draw of 100 and a next one of
    // 60, the clock starts from 0 again and must reach 160.
    rwCoinTimerRandom += scene().services().random->range(nextOfferMin, nextOfferMax);
    coinX4Random->setActive(false);
}

// The countdown is the only routine of the HUD, so stopping them all stops just it.
void GameView::GetX4GoldCB() {
    AudioManager::instance->goldRWSfx.play();
    // Has to precede EndOffer: a countdown left running would reach its own EndOffer and add a
    // second random amount to the threshold.
    stopAllRoutines();
    EndOffer();
    game().MoreX4Coin();
}

void GameView::ChangeGameSpeed() {
    AudioManager::instance->btnClickSfx.play();
    game().ChangeGameSpeed();
    RefreshSpeedText();
}

void GameView::ChangeGameSpeed15X() {
    AudioManager::instance->btnClickSfx.play();
    game().ChangeGameSpeed15X();
    RefreshSpeedText();
}

void GameView::ChangeGameSpeed2X() {
    AudioManager::instance->btnClickSfx.play();
    ui().ads->ShowRewardedAd(REWARD_TYPE::X2Speed);
    RefreshSpeedText();
}

void GameView::GetX4Gold() {
    ui().ads->ShowRewardedAd(REWARD_TYPE::X4_COIN);
}

void GameView::ShowSetting() {
    AudioManager::instance->btnClickSfx.play();
    ui().settingView->ShowView();
}

void GameView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    // The board component is added in code and bound before the ref is set, because InitView calls
    // it through that ref.
    MainBoard& board = widgets.entity("mainBoard").addComponent<MainBoard>();
    board.BindWidgets(widgets, *this);
    mainBoard = board;
    turretHPSlider = widgets.slider("turretHPSlider");
    turretHpText = BindText(widgets, "turretHpText");
    gameSpeedText = BindText(widgets, "gameSpeedText");
    coinTxt = BindText(widgets, "coinTxt");
    goldTxt = BindText(widgets, "goldTxt");
    gemTxt = BindText(widgets, "gemTxt");
    crystalTxt = BindText(widgets, "crystalTxt");
    waveProgress = widgets.slider("waveProgress");
    waveTxt = BindText(widgets, "waveTxt");
    waveValueTxt = BindText(widgets, "waveValueTxt");
    gameSpeedValueText = BindText(widgets, "gameSpeedValueText");
    remainRetriveTxt = BindText(widgets, "remainRetriveTxt");
    retriveTimerTxt = BindText(widgets, "retriveTimerTxt");
    rwCoinDisableTimerTxt = BindText(widgets, "rwCoinDisableTimerTxt");
    coinX4Random = widgets.entity("coinX4Random");
    settingBtn = widgets.entity("settingBtn");
    // The lambdas capture this, so the bound operations must not be run after the view is gone.
    BindOperation(widgets, "ChangeGameSpeed", [this] { ChangeGameSpeed(); });
    BindOperation(widgets, "ChangeGameSpeed15X", [this] { ChangeGameSpeed15X(); });
    BindOperation(widgets, "ChangeGameSpeed2X", [this] { ChangeGameSpeed2X(); });
    BindOperation(widgets, "GetX4Gold", [this] { GetX4Gold(); });
    BindOperation(widgets, "GetX4GoldCB", [this] { GetX4GoldCB(); });
    BindOperation(widgets, "ShowSetting", [this] { ShowSetting(); });
}
