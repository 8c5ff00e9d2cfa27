#pragma once

#include "game/AdControl.h"

// Until the ads are built every rewarded ad is unavailable: nothing is shown or granted.
class NoAds : public AdControl {
public:
    void ShowRewardedAd(REWARD_TYPE) override {}
    void ShowInterstital() override {}
};
