#pragma once

#include "platform/core/Behaviour.h"
#include "platform/services/SoundSource.h"

#include <vector>

class AudioSetup;

// The one holder of the game's sounds, the two volumes and the vibration and alarm switches;
// every view and the battle play their sounds through AudioManager::instance.
class AudioManager : public lt::BehaviourOf<AudioManager> {
public:
    using Source = lt::SoundSource AudioManager::*;

    static constinit thread_local AudioManager* instance; // one per thread, as the game controller's

    lt::SoundSource turretShotSfx;
    lt::SoundSource enemyDeathSfx;
    lt::SoundSource enemyAppearSfx;
    lt::SoundSource btnClickSfx;
    lt::SoundSource upgradeSfx;
    lt::SoundSource gameOverSfx;
    lt::SoundSource goldRWSfx;
    lt::SoundSource tickSfx;
    lt::SoundSource rwPopupSfx;
    lt::SoundSource flyingCoinSfx;
    lt::SoundSource swordAtkSfx;
    lt::SoundSource backgroundMusic;
    std::vector<Source> soundList; // the sources the sound volume sets (content data)
    bool isVibration = true;
    bool isAlarm = true; // shown by its indicators only
    bool playMusicAtStart = false;

    // Gives every source its clip, volume and loop flag from the content data.
    void Configure(const AudioSetup& setup);

    void SetMusic(float volume);
    void SetSound(float volume);
    void ToogleMusic(bool toogle);
    void ToogleSound(bool toogle);
    void PlayBoss1();
    void PlayWin();

    // At creation: a second holder removes its own entity; the first becomes the instance.
    void onCreate() override;
    // First frame: the switches and volumes the player chose (switches on when never switched),
    // and the music when the content data asks for it.
    void onStart() override;
    void onUpdate() override {}
    AudioManager() = default;
    AudioManager(const AudioManager&) = default;
    // Gives up the instance if it is this holder's, also when the scene goes without hooks.
    ~AudioManager() override;
};
