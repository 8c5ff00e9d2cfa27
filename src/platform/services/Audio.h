#pragma once

#include <cstdint>
#include <string_view>

namespace lt {

// One playing instance of a clip; 0 never names one.
using PlaybackId = std::uint32_t;

// The sound device. Clips are named as in content data; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    // Starts the clip; returns its playback, or 0 when nothing could be started.
    virtual PlaybackId play(std::string_view clip, float volume, bool loop) = 0;
    // Stops a playback; one that has ended or never was is ignored.
    virtual void stop(PlaybackId playback) = 0;
    virtual bool isPlaying(PlaybackId playback) const = 0;
    virtual void setVolume(PlaybackId playback, float volume) = 0;
};

} // namespace lt
