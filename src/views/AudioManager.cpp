/*
 * Holds the sound sources and applies volumes to them, through one instance per thread. Configure
 * fills the sources from content data; onStart then lays the player's saved volumes over the
 * authored ones and may start the music. Configuring after onStart would replace the sources and
 * lose those volumes.
 */
#include "views/AudioManager.h"

#include "game/SavedProgress.h"
#include "platform/core/Scene.h"
#include "views/AudioSetup.h"

constinit thread_local AudioManager* AudioManager::instance = nullptr;

void AudioManager::Configure(const AudioSetup& setup) {
    lt::Audio& audio = *scene().services().audio;
    // source.source is a pointer to member, so this assigns to the field of this holder that the
    // setup names.
    for (const AudioSetup::SourceSetup& source : setup.sources)
        this->*source.source = lt::SoundSource(audio, source.clip, source.volume, source.loop);
    soundList = setup.soundList;
    playMusicAtStart = setup.playMusicAtStart;
}

void AudioManager::SetMusic(float volume) {
    backgroundMusic.setVolume(volume);
}

void AudioManager::SetSound(float volume) {
    for (Source source : soundList)
        (this->*source).setVolume(volume);
}

void AudioManager::ToogleMusic(bool toogle) {
    // Switching on gives full volume, not the authored or saved one.
    SetMusic(toogle ? 1.0f : 0.0f);
}

void AudioManager::ToogleSound(bool toogle) {
    SetSound(toogle ? 1.0f : 0.0f);
}

void AudioManager::PlayBoss1() {
    SetMusic(0);
}

void AudioManager::PlayWin() {
    SetMusic(0);
}

void AudioManager::onCreate() {
    // The first holder stays the instance; a later one only asks for its own entity to be
    // destroyed.
    if (instance && instance != this) {
        scene().destroy(&entity());
        return;
    }
    instance = this;
}

// The player's own choices from earlier sessions; what was never chosen starts as authored.
void AudioManager::onStart() {
    const SavedProgress progress = SavedProgress::Of(scene());
    isVibration = progress.SwitchOn(SavedProgress::Key::Vibration);
    isAlarm = progress.SwitchOn(SavedProgress::Key::Alarm);
    if (const std::optional<float> music = progress.ChosenVolume(SavedProgress::Key::MusicVolume))
        SetMusic(*music);
    if (const std::optional<float> sound = progress.ChosenVolume(SavedProgress::Key::SoundVolume))
        SetSound(*sound);
    // Comes after the volumes so the music starts at the chosen level. The instance check keeps a
    // surplus holder from playing it a second time.
    if (playMusicAtStart && instance == this) backgroundMusic.play();
}

AudioManager::~AudioManager() {
    // A surplus holder being destroyed must not clear the pointer to the real one.
    if (instance == this) instance = nullptr;
}
