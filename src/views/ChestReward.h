#pragma once

#include <cstdint>

// What the store's lucky chest asks of the chest reward view: the gold and gems it shows and
// pays. The view holder's rewardView offers it.
class ChestReward {
public:
    virtual ~ChestReward() = default;
    virtual void InitValue(int32_t coins, int32_t gems) = 0;
};
