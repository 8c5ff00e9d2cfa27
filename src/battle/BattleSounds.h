#pragma once

// The battle's sounds and the vibration switch, which the audio holder owns. A silent
// stand-in (SilentBattleSounds) serves until the audio holder exists and in simulations.
class BattleSounds {
public:
    enum class SFX { GAME_OVER, TURRET_SHOT, ENEMY_DEATH, SWORD_ATK, ENEMY_APPEAR };

    virtual ~BattleSounds() = default;
    virtual void Play(SFX sound) = 0;
    virtual bool isVibration() const = 0;
};
