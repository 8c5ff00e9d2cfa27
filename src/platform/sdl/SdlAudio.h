#pragma once

#include "platform/services/Audio.h"

#include "platform/sdl/SdlMixer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lt {

// The sound device through the mixer. A clip name such as "btn_click" plays
// <sound folder>/btn_click.wav, loaded on its first play and kept; every play takes a
// channel of its own, music included (a looping play). Without a device nothing plays.
class SdlAudio : public Audio {
public:
    // Without a mixer (no sound device) nothing plays.
    SdlAudio(std::filesystem::path soundFolder, SdlMixer* mixer);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    PlaybackId play(std::string_view clip, float volume, bool loop) override;
    void stop(PlaybackId playback) override;
    bool isPlaying(PlaybackId playback) const override;
    void setVolume(PlaybackId playback, float volume) override;
    // While the application is paused every playback holds where it is, the music included.
    void setPaused(bool paused);
    // Playing, but held by a pause.
    bool isHeld(PlaybackId playback) const;

private:
    const SdlMixer::Clip* clip(std::string_view name);
    int channelOf(PlaybackId playback) const;
    int freeChannel();

    std::filesystem::path folder_;
    SdlMixer* mixer_;
    std::unordered_map<std::string, std::unique_ptr<SdlMixer::Clip>> clips_; // null: failed to load
    std::vector<PlaybackId> owners_; // the playback each channel last started
    PlaybackId next_ = 1;
};

} // namespace lt
