#pragma once

#include "battle/BattleScreens.h"
#include "game/AdControl.h"
#include "game/GameScreens.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "views/ResultView.h" // complete for the views that show the results through the holder
#include "views/ViewOperations.h"

#include <string>
#include <string_view>
#include <vector>

namespace lt {
class UiButton;
}

class BaseView;
class BottomHomeTab;
class FactoryView;
class GameView;
class HomeScreenHintView;
class HomeView;
class NotifyView;
class RetriveView;
class RewardView;
class SettingView;
class StoreView;
class TWUpView;
class TestAdView;
class TutView;

// The one holder of the views, which every other class reaches through it. It is what
// the game controller and the battle call on the screens, and the screens' side of the reward
// dispatch: a reward calls back the view that asked for it (X2Speed sets speed 2 and the HUD's
// label). Views that are not assembled stay empty and the calls meant for them do nothing.
// The operations of the views, which layout controls are bound to, are kept here by
// "View.Operation" name.
class UIManager : public lt::Cloneable<UIManager, lt::Behaviour>,
                  public GameScreens,
                  public BattleScreens,
                  public RewardReceiver {
public:
    lt::Ref<GameView> gameView;
    lt::Ref<RetriveView> retriveView;
    lt::Ref<ResultView> resultView;
    lt::Ref<HomeView> homeView;
    lt::Ref<FactoryView> factoryView;
    lt::Ref<StoreView> storeView;
    lt::Ref<RewardView> rewardView;
    lt::Ref<BottomHomeTab> homeTab;
    lt::Ref<SettingView> settingView;
    lt::Ref<NotifyView> notiView;
    lt::Ref<TutView> tutView;
    lt::Ref<TWUpView> twUpView;
    lt::Ref<HomeScreenHintView> homeScreenHintView;
    lt::Ref<TestAdView> testAdView; // the local ad networks' test-ad screen

    ViewOperations operations;
    AdControl* ads; // the ad side; until one is set no ad is shown and nothing is granted

    UIManager();

    // A view field and its name, in field order.
    struct ViewEntry {
        std::string field;
        BaseView* view;
    };

    // Sets the fixed texts of the views, at start.
    void InitView() override;
    // Rewrites the texts of the open screens after a language switch.
    void UpdateLang();
    // Shows a notice with the localised text of a text identifier.
    void ShowNotice(std::string_view textId);
    // A notice of a few lines, shown for `seconds` of game time.
    void ShowLongNotice(std::string_view textId, float seconds);

    // For scripts: the assembled views in field order, and the control bound to an operation.
    std::vector<ViewEntry> views() const;
    lt::UiButton* findControl(std::string_view operation) const;
    // A widget by its view and its layout name, "SettingView.musicSlider": the first one of that
    // name under the view's root, or null.
    lt::Entity* findWidget(std::string_view path) const;

    // GameScreens
    void InitHomeView() override;
    void ShowHomeView() override;
    void ShowHomeTab(bool shown) override;
    void InitGameView() override;
    void HideGameView() override;
    void IniteMainBoard() override;
    void RefreshCurrencyText() override;
    void RefreshSpeedText() override;
    void ShowSettingButton(bool shown) override;
    void HideSettingView() override;
    void HideResultView() override;
    void SetRetriveTimer(float seconds) override;
    void SaveTimers() override;
    void PlayFlyingCoinSfx() override;
    int FinishedTut(int step) const override;
    void SetFinishedTut(int step, int value) override;
    void ShowTut1() override;
    void ShowTut3() override;
    void ShowUnclaimedReward() override;

    // BattleScreens
    void UpdateTurretHPSlider(float currentHP, float maxHP) override;
    void RefreshWaveText(int32_t mWave) override;
    void RefreshWaveProgress(float progress) override;
    void ShowRetriveView() override;
    void ShowResultView() override;

    // RewardReceiver
    void OnRewardEarned(REWARD_TYPE type) override;
};
