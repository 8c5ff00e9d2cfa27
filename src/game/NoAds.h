#pragma once

#include "game/AdControl.h"

// Screens built without ad networks (alone, as in their tests) find every rewarded ad unavailable:
// nothing is shown or granted.
class NoAds : public AdControl {
public:
    void ShowRewardedAd(REWARD_TYPE) override {}
    void ShowInterstital() override {}
};
