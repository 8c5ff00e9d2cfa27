/*
 * Lets the game controller run its whole flow without a user interface: each call it makes to the
 * screens lands in an empty body, and the one question answered here has a fixed answer.
 */
#pragma once

#include "game/GameScreens.h"

// Screens for a simulated player who has finished the tutorial: nothing is shown or kept.
class SimScreens : public GameScreens {
public:
    void InitView() override {}
    void InitHomeView() override {}
    void ShowHomeView() override {}
    void ShowHomeTab(bool) override {}
    void InitGameView() override {}
    void HideGameView() override {}
    void IniteMainBoard() override {}
    void RefreshCurrencyText() override {}
    void RefreshSpeedText() override {}
    void ShowSettingButton(bool) override {}
    void HideSettingView() override {}
    void HideResultView() override {}
    void SetRetriveTimer(float) override {}
    void SaveTimers() override {}
    void PlayFlyingCoinSfx() override {}
    // Step 1 reads as finished, so start-up opens the home tab, and step 3 too, so BackToHome
    // skips ShowTut3.
    int FinishedTut(int) const override { return 1; }
    void SetFinishedTut(int, int) override {}
    void ShowTut1() override {}
    void ShowTut3() override {}
    void ShowUnclaimedReward() override {}
};
