#pragma once

#include "game/REWARD_TYPE.h"

// What the screens ask of the ads. When a rewarded ad has been watched to the end the
// ad side calls RewardReceiver::OnRewardEarned with the type that was asked for; when no
// ad can be shown nothing happens.
class AdControl {
public:
    virtual ~AdControl() = default;
    virtual void ShowRewardedAd(REWARD_TYPE type) = 0;
    virtual void ShowInterstital() = 0;
};

// The screens' side of the reward dispatch.
class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;
    virtual void OnRewardEarned(REWARD_TYPE type) = 0;
};
