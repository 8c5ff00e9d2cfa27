#pragma once

#include "views/BaseView.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace lt {
class Entity;
class UiSlider;
class UiText;
} // namespace lt

class MainBoard;

// The battle HUD: the turret's health, the currencies, the wave and its progress, the speed,
// the revive counter with its refill countdown, the speed and settings buttons and the x4-coin
// offer. It owns the revive refill: one revive comes back every Common::COUNT_DOWN_TIMER
// seconds of game time, whether the HUD is shown or not.
class GameView : public lt::Cloneable<GameView, BaseView> {
public:
    static constexpr int32_t maxRetrive = 5;
    static constexpr float firstOfferMin = 90, firstOfferMax = 350; // game seconds into a run
    static constexpr float nextOfferMin = 50, nextOfferMax = 200;   // added after every offer
    static constexpr int offerTicks = 10;

    lt::Ref<MainBoard> mainBoard; // the in-run upgrade board, on the HUD's "mainBoard" widget
    lt::Ref<lt::UiSlider> turretHPSlider;
    lt::Ref<lt::UiText> turretHpText;
    lt::Ref<lt::UiText> gameSpeedText;
    lt::Ref<lt::UiText> coinTxt;
    lt::Ref<lt::UiText> goldTxt;
    lt::Ref<lt::UiText> gemTxt;
    lt::Ref<lt::UiText> crystalTxt;
    lt::Ref<lt::UiSlider> waveProgress;
    lt::Ref<lt::UiText> waveTxt;
    lt::Ref<lt::UiText> waveValueTxt;
    lt::Ref<lt::UiText> gameSpeedValueText;
    lt::Ref<lt::UiText> remainRetriveTxt;
    lt::Ref<lt::UiText> retriveTimerTxt;
    lt::Ref<lt::UiText> rwCoinDisableTimerTxt;
    float timer = 0;       // seconds until the next revive comes back
    float timerGoldRW = 0; // game time gathered towards the next offer
    lt::Ref<lt::Entity> coinX4Random;
    lt::Ref<lt::Entity> settingBtn;

    void onStart() override {}
    // Every frame: the revive refill, and the offer's clock while a run is played.
    void onUpdate() override;
    // Run start: board, speed, currencies, a fresh offer clock and the refill.
    void InitView() override;
    void SetLangText() override;
    void SetLangUpgradeText();

    void RefreshCurrencyText();
    void UpdateTurretHPSlider(float currentHP, float maxHP);
    void RefreshWaveText(int32_t mWave);
    void RefreshWaveProgress(float progress);
    void RefreshSpeedText();
    void RefreshRetriveText();
    void ActiveTimer();
    void DisableTimer();
    // One revive used: the refill starts when the counter leaves full.
    void GetRetrive();
    void GetX4GoldCB();

    // Controls
    void ChangeGameSpeed();
    void ChangeGameSpeed15X();
    void ChangeGameSpeed2X();
    void GetX4Gold();
    void ShowSetting();

    bool retriveTimerActive() const { return activeTimer; }
    bool offerCountingDown() const { return waitToDisable; }

    std::string_view ViewName() const override { return "GameView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    void UpdateRetriveTimer(float dt);
    void UpdateOfferClock(float dt);
    void EndOffer();
    void StoreRetrive() const;
    lt::Routine DisableRWCoin();

    bool waitToDisable = false;
    bool activeTimer = false;
    std::optional<std::pair<int32_t, int32_t>> shownHP_; // the health and its most, as the text shows them
    float rwCoinTimerRandom = 0;
};
