/*
 * Plays named clips on mixer channels and gives callers a number for each started playback instead
 * of a channel. play() fetches the clip from a cache, picks an idle channel and records the new
 * number in owners_ under that channel. Later calls look the number up there, so one whose channel
 * has since been reused finds nothing and has no effect. Number 0 means that nothing was started.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr int firstChannels = 16;
constexpr int mostChannels = 64;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; anything louder than 1 is held at 128.
int mixerVolume(float volume) {
    if (!(volume > 0)) return 0; // not a number is silence
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// A clip name comes from content data; it names a file in the sound folder and nothing else.
bool plainName(std::string_view clip) {
    return !clip.empty() && clip.find_first_of("/\\") == std::string_view::npos &&
           clip.find("..") == std::string_view::npos;
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path soundFolder, bool deviceOpen)
    : folder_(std::move(soundFolder)), deviceOpen_(deviceOpen) {
    if (deviceOpen_) owners_.assign(Mix_AllocateChannels(firstChannels), 0);
}

SdlAudio::~SdlAudio() {
    // Runs before chunks_ is destroyed, so no channel still reads a sample being freed.
    if (deviceOpen_) Mix_HaltChannel(-1);
}

PlaybackId SdlAudio::play(std::string_view clip, float volume, bool loop) {
    Mix_Chunk* sound = deviceOpen_ ? chunk(clip) : nullptr;
    int channel = sound ? freeChannel() : -1;
    if (channel < 0) return 0;
    // A channel keeps the volume of its previous playback, so it is set anew before the sound
    // starts.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return 0;
    owners_[channel] = next_;
    return next_++;
}

void SdlAudio::stop(PlaybackId playback) {
    if (int channel = channelOf(playback); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::isPlaying(PlaybackId playback) const {
    return channelOf(playback) >= 0;
}

void SdlAudio::setVolume(PlaybackId playback, float volume) {
    if (int channel = channelOf(playback); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudio::setPaused(bool paused) {
    if (!deviceOpen_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

Mix_Chunk* SdlAudio::chunk(std::string_view clip) {
    std::string name(clip);
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
    std::unique_ptr<Mix_Chunk, ChunkDeleter> loaded;
    if (!plainName(clip)) {
        // The refusal is cached below as null, so the warning comes once per name.
        Log::warning("sound \"" + name + "\" is not a plain clip name; not played");
    } else {
        std::filesystem::path file =
            folder_ / (std::filesystem::path(name).has_extension() ? name : name + ".wav");
        loaded.reset(Mix_LoadWAV(file.string().c_str()));
        if (!loaded) Log::warning(file.string() + ": cannot be played: " + Mix_GetError());
    }
    return (chunks_[name] = std::move(loaded)).get();
}

int SdlAudio::channelOf(PlaybackId playback) const {
    if (playback == 0) return -1;
    auto it = std::find(owners_.begin(), owners_.end(), playback);
    if (it == owners_.end()) return -1;
    int channel = static_cast<int>(it - owners_.begin());
    // owners_ keeps the number after the sound has ended, so the mixer must confirm it. A paused
    // channel still counts as playing.
    return Mix_Playing(channel) ? channel : -1;
}

// A free channel, adding channels when every one is busy, up to a limit.
int SdlAudio::freeChannel() {
    for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (owners_.size() >= static_cast<size_t>(mostChannels)) return -1;
    // Doubling takes 16 channels to 32 and then 64. The first new channel has the old count as its
    // index, and new entries start at 0, owned by nobody.
    size_t before = owners_.size();
    owners_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(before * 2))), 0);
    return owners_.size() > before ? static_cast<int>(before) : -1;
}

} // namespace lt
