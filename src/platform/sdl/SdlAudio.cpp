/*
 * Plays named clips on mixer channels and gives each playback an id of its own. A play looks the
 * clip up in a cache, loads it on a miss, takes a free channel and writes the new id into that
 * channel's slot in owners_. Calls that take an id search the same slots, so one whose channel has
 * finished or been reused is not found and the call does nothing. Without a mixer owners_ stays
 * empty, so no id leads to a channel and mixer_ is not touched.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr int firstChannels = 16;
constexpr int mostChannels = 64;

int mixerVolume(float volume) {
    if (!(volume > 0)) return 0; // not a number is silence
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * SdlMixer::maxVolume));
}

// A clip name comes from content data; it names a file in the sound folder and nothing else.
bool plainName(std::string_view clip) {
    return !clip.empty() && clip.find_first_of("/\\") == std::string_view::npos &&
           clip.find("..") == std::string_view::npos;
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path soundFolder, SdlMixer* mixer)
    : folder_(std::move(soundFolder)), mixer_(mixer) {
    // Sized by what the mixer grants, not by what was asked, so each index is a channel it has.
    if (mixer_) owners_.assign(static_cast<size_t>(mixer_->allocate(firstChannels)), 0);
}

// The clips go with this; no channel may still be reading one.
SdlAudio::~SdlAudio() {
    if (mixer_) mixer_->haltAll();
}

PlaybackId SdlAudio::play(std::string_view name, float volume, bool loop) {
    const SdlMixer::Clip* sound = mixer_ ? clip(name) : nullptr;
    int channel = sound ? freeChannel() : -1;
    // 0 means nothing was started: no mixer, no usable clip or no free channel. Real ids begin at
    // 1.
    if (channel < 0) return 0;
    mixer_->setVolume(channel, mixerVolume(volume));
    mixer_->play(channel, *sound, loop);
    owners_[static_cast<size_t>(channel)] = next_;
    return next_++;
}

void SdlAudio::stop(PlaybackId playback) {
    if (int channel = channelOf(playback); channel >= 0) mixer_->halt(channel);
}

bool SdlAudio::isPlaying(PlaybackId playback) const {
    return channelOf(playback) >= 0;
}

void SdlAudio::setVolume(PlaybackId playback, float volume) {
    if (int channel = channelOf(playback); channel >= 0) mixer_->setVolume(channel, mixerVolume(volume));
}

void SdlAudio::setPaused(bool paused) {
    if (mixer_) mixer_->setPaused(paused);
}

bool SdlAudio::isHeld(PlaybackId playback) const {
    const int channel = channelOf(playback);
    return channel >= 0 && mixer_->paused(channel);
}

const SdlMixer::Clip* SdlAudio::clip(std::string_view clipName) {
    std::string name(clipName);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    std::unique_ptr<SdlMixer::Clip> loaded;
    if (!plainName(clipName)) {
        Log::warning("sound \"" + name + "\" is not a plain clip name; not played");
    } else {
        std::filesystem::path file =
            folder_ / (std::filesystem::path(name).has_extension() ? name : name + ".wav");
        loaded = mixer_->load(file);
        if (!loaded) Log::warning(file.string() + ": cannot be played: " + SDL_GetError());
    }
    // A failed load is kept as null, so later plays neither try the file nor log again.
    return (clips_[name] = std::move(loaded)).get();
}

int SdlAudio::channelOf(PlaybackId playback) const {
    if (playback == 0) return -1;
    auto it = std::find(owners_.begin(), owners_.end(), playback);
    if (it == owners_.end()) return -1;
    int channel = static_cast<int>(it - owners_.begin());
    // The id stays in its slot after the sound ends, so the mixer has the last word.
    return mixer_->playing(channel) ? channel : -1;
}

// A free channel, adding channels when every one is busy, up to a limit.
int SdlAudio::freeChannel() {
    for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel)
        if (!mixer_->playing(channel)) return channel;
    if (owners_.size() >= static_cast<size_t>(mostChannels)) return -1;
    // The old count is the index of the first new channel: growing from 16 to 32 returns channel
    // 16. If nothing was added, the play is dropped.
    size_t before = owners_.size();
    owners_.resize(static_cast<size_t>(mixer_->allocate(static_cast<int>(before * 2))), 0);
    return owners_.size() > before ? static_cast<int>(before) : -1;
}

} // namespace lt
