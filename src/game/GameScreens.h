#pragma once

// What the game controller and its saving ask of the views. The view holder implements
// it; until the screens exist (and in rule tests) a silent stand-in does.
class GameScreens {
public:
    virtual ~GameScreens() = default;

    virtual void InitView() = 0;     // fixed texts of every view
    virtual void InitHomeView() = 0; // home screen filled from the saved state
    virtual void ShowHomeView() = 0;
    virtual void ShowHomeTab(bool shown) = 0; // the bottom tab bar
    virtual void InitGameView() = 0;          // the HUD prepared for a run
    virtual void HideGameView() = 0;
    virtual void IniteMainBoard() = 0; // the in-run board on its attack tab
    virtual void RefreshCurrencyText() = 0;
    virtual void RefreshSpeedText() = 0;
    virtual void ShowSettingButton(bool shown) = 0;
    virtual void HideSettingView() = 0;
    virtual void HideResultView() = 0;
    virtual void SetRetriveTimer(float seconds) = 0; // the HUD's revive refill countdown
    virtual void SaveTimers() = 0;                   // store's free-gems timer, then home's idle claim timer
    virtual void PlayFlyingCoinSfx() = 0;            // the sound that goes with the flying-coin burst
    // A lucky chest paid for, or a run's result opened, in an earlier session and never claimed:
    // offered again.
    virtual void ShowUnclaimedReward() = 0;

    // Tutorial: progress flags kept by the tutorial view (0 or 1, by step 1..4).
    virtual int FinishedTut(int step) const = 0;
    virtual void SetFinishedTut(int step, int value) = 0;
    virtual void ShowTut1() = 0; // shows the tutorial view with step 1; the controller hides the tab bar and
                                 // settings button
    virtual void ShowTut3() = 0;
};
