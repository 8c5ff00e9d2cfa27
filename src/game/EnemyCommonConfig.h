#pragma once

#include <cstdint>

// How every enemy kind grows with the wave index.
struct EnemyCommonConfig {
    float waveUpAtk = 0;
    float waveUpHP = 0;
    int32_t waveCountForUpCoin = 0; // at least 1: kill coins step up every this many waves
    int32_t waveUpCoin = 0;
};
