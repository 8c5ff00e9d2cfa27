#pragma once

#include "platform/services/Audio.h"

#include <string>

namespace lt {

// A sound the game holds on to: a clip with its volume and loop flag. Playing it again restarts
// it, and a volume change reaches a playback already under way. A copy is a new source that is
// not playing, and assigning over a source stops what it was playing. A source without a
// device (not yet assigned) does nothing.
class SoundSource {
public:
    SoundSource() = default;
    SoundSource(Audio& audio, std::string clip, float volume = 1.0f, bool loop = false);
    SoundSource(const SoundSource& other);
    SoundSource& operator=(const SoundSource& other);

    const std::string& clip() const { return clip_; }
    void play();
    void stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    // Clamped to 0..1; anything that is not a number is 0.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Applies from the next play.
    void setLoop(bool loop) { loop_ = loop; }

private:
    Audio* audio_ = nullptr;
    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    PlaybackId playback_ = 0;
};

} // namespace lt
