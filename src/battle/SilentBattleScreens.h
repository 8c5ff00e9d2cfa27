#pragma once

#include "battle/BattleScreens.h"

// Screens that show nothing: the battle runs the same without them.
class SilentBattleScreens : public BattleScreens {
public:
    void UpdateTurretHPSlider(float, float) override {}
    void RefreshWaveText(int32_t) override {}
    void RefreshWaveProgress(float) override {}
    void ShowRetriveView() override {}
    void ShowResultView() override {}
};
