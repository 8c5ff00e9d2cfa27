#pragma once

#include "platform/services/Audio.h"

#include <string>
#include <vector>

namespace lt {

// Sound without a device. Nothing is heard and clips take no time: a one-shot has ended as soon
// as it starts, a loop plays until stopped. Calls are counted so tests can see what was played.
class HeadlessAudio : public Audio {
public:
    PlaybackId play(std::string_view clip, float volume, bool loop) override;
    void stop(PlaybackId playback) override;
    bool isPlaying(PlaybackId playback) const override;
    void setVolume(PlaybackId playback, float volume) override;

    int playCount() const { return playCount_; }
    const std::string& lastClip() const { return lastClip_; }
    float lastVolume() const { return lastVolume_; }
    // The volume of a loop under way; 0 when it is not playing.
    float volumeOf(PlaybackId playback) const;

private:
    struct Loop {
        PlaybackId playback;
        float volume;
    };
    const Loop* findLoop(PlaybackId playback) const;

    PlaybackId lastPlayback_ = 0;
    int playCount_ = 0;
    std::string lastClip_;
    float lastVolume_ = 0.0f;
    std::vector<Loop> loops_;
};

} // namespace lt
