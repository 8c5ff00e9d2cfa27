#pragma once

#include "game/GameScreens.h"

#include <array>
#include <string>
#include <vector>

// The screens without a screen: keeps the tutorial flags and the revive countdown the
// controller hands over, and writes down every call by name, so rule tests and a build
// without views can run the controller unchanged.
class NullScreens : public GameScreens {
public:
    std::vector<std::string> calls;
    // When set, every call is also written here, beside the calls of other stand-ins.
    std::vector<std::string>* sharedJournal = nullptr;
    std::array<int, 4> finishTut{};
    float retriveTimer = 0;

    void InitView() override { note("InitView"); }
    void InitHomeView() override { note("InitHomeView"); }
    void ShowHomeView() override { note("ShowHomeView"); }
    void ShowHomeTab(bool shown) override { note("ShowHomeTab", shown); }
    void InitGameView() override { note("InitGameView"); }
    void HideGameView() override { note("HideGameView"); }
    void IniteMainBoard() override { note("IniteMainBoard"); }
    void RefreshCurrencyText() override { note("RefreshCurrencyText"); }
    void RefreshSpeedText() override { note("RefreshSpeedText"); }
    void ShowSettingButton(bool shown) override { note("ShowSettingButton", shown); }
    void HideSettingView() override { note("HideSettingView"); }
    void HideResultView() override { note("HideResultView"); }
    void SetRetriveTimer(float seconds) override;
    void SaveTimers() override { note("SaveTimers"); }
    void PlayFlyingCoinSfx() override { note("PlayFlyingCoinSfx"); }
    void ShowUnclaimedReward() override { note("ShowUnclaimedReward"); }

    int FinishedTut(int step) const override;
    void SetFinishedTut(int step, int value) override;
    void ShowTut1() override { note("ShowTut1"); }
    void ShowTut3() override { note("ShowTut3"); }

    // How often a call of this name was made.
    int count(const std::string& call) const;

private:
    void note(const std::string& call);
    void note(const std::string& call, bool flag) { note(call + (flag ? "(1)" : "(0)")); }
    static bool validStep(int step) { return step >= 1 && step <= 4; }
};
