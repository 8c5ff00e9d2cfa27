#pragma once

#include "platform/services/Audio.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lt {

// The sound device through SDL_mixer. A clip name such as "btn_click" plays
// <sound folder>/btn_click.wav, loaded on its first play and kept; every play takes a
// channel of its own, music included (a looping play). Without a device nothing plays.
class SdlAudio : public Audio {
public:
    SdlAudio(std::filesystem::path soundFolder, bool deviceOpen);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    PlaybackId play(std::string_view clip, float volume, bool loop) override;
    void stop(PlaybackId playback) override;
    bool isPlaying(PlaybackId playback) const override;
    void setVolume(PlaybackId playback, float volume) override;
    // While the application is paused every playback holds where it is, the music included.
    void setPaused(bool paused);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    Mix_Chunk* chunk(std::string_view clip);
    int channelOf(PlaybackId playback) const;
    int freeChannel();

    std::filesystem::path folder_;
    bool deviceOpen_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_; // null: failed to load
    std::vector<PlaybackId> owners_; // the playback each channel last started
    PlaybackId next_ = 1;
};

} // namespace lt
