#pragma once

#include "battle/BattleSounds.h"

// Plays nothing and never vibrates.
class SilentBattleSounds : public BattleSounds {
public:
    void Play(SFX) override {}
    bool isVibration() const override { return false; }
};
