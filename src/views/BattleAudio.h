#pragma once

#include "battle/BattleSounds.h"
#include "platform/core/Component.h"

// The battle's sounds and vibration switch, played and read through the audio holder.
class BattleAudio : public lt::Cloneable<BattleAudio>, public BattleSounds {
public:
    void Play(SFX sound) override;
    bool isVibration() const override;
};
