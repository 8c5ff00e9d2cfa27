#pragma once

#include <cstdint>

// What the battle asks of the screens: the HUD's health and wave read-outs and the two
// end-of-run views. The views implement it; until they exist, and in rule tests and
// simulations, SilentBattleScreens does.
class BattleScreens {
public:
    virtual ~BattleScreens() = default;

    virtual void UpdateTurretHPSlider(float currentHP, float maxHP) = 0;
    virtual void RefreshWaveText(int32_t mWave) = 0;      // the 1-based wave number
    virtual void RefreshWaveProgress(float progress) = 0; // share of the wave's enemies spawned
    virtual void ShowRetriveView() = 0;                   // the revive offer: filled, then shown
    virtual void ShowResultView() = 0;
};
