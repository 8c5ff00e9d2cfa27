#pragma once

// What a rewarded ad pays for.
enum class REWARD_TYPE {
    GEMS_REWARD = 0,
    X2GOLD_GAME_OVER = 1,
    X2GOLD_CHEST = 2,
    X4_COIN = 3,
    RETRIVE = 4,
    X2Speed = 5
};
