/*
 * Turns the battle's sound ids into plays on the shared audio holder; while that holder does not
 * exist, sounds are dropped and vibration reads as off.
 */
#include "views/BattleAudio.h"

#include "views/AudioManager.h"

namespace {

lt::SoundSource* sourceOf(AudioManager& audio, BattleSounds::SFX sound) {
    switch (sound) {
    case BattleSounds::SFX::GAME_OVER:
        return &audio.gameOverSfx;
    case BattleSounds::SFX::TURRET_SHOT:
        return &audio.turretShotSfx;
    case BattleSounds::SFX::ENEMY_DEATH:
        return &audio.enemyDeathSfx;
    case BattleSounds::SFX::SWORD_ATK:
        return &audio.swordAtkSfx;
    case BattleSounds::SFX::ENEMY_APPEAR:
        return &audio.enemyAppearSfx;
    }
    // Reached only by a value outside the listed cases; Play takes the null as nothing to play.
    return nullptr;
}

} // namespace

void BattleAudio::Play(SFX sound) {
    if (!AudioManager::instance) return;
    if (lt::SoundSource* source = sourceOf(*AudioManager::instance, sound)) source->play();
}

bool BattleAudio::isVibration() const {
    return AudioManager::instance && AudioManager::instance->isVibration;
}
