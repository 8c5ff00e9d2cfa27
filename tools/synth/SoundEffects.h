#pragma once

#include "tools/synth/SoundBuffer.h"

namespace synth {

// One-shot sounds of the game, 44.1 kHz mono. Each render is deterministic.
constexpr int kEffectSampleRate = 44100;

SoundBuffer RenderTurretShot();
SoundBuffer RenderEnemyDeath();
SoundBuffer RenderEnemyAppear();
SoundBuffer RenderBtnClick();
SoundBuffer RenderUpgrade();
SoundBuffer RenderGameOver();
SoundBuffer RenderGoldReward();
SoundBuffer RenderTick();
SoundBuffer RenderRewardPopup();
SoundBuffer RenderFlyingCoin();
SoundBuffer RenderSwordAttack();

} // namespace synth
