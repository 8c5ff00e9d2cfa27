/*
 * Plays clips by adding each channel's bytes into the buffer SDL's sound thread asks to have
 * filled. open() settles the device's format in spec_ and load() converts to it, so the device is
 * opened before clips are loaded. Channels only point at clips, so a clip must outlive its
 * playing.
 */
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <cstring>

namespace lt {

bool SdlMixer::open() {
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = bufferFrames;
    wanted.callback = &SdlMixer::mix;
    wanted.userdata = this;
    // The sample format may not change, but rate and channel count may, so spec_ can differ from
    // what was wanted.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    // A device opens paused; mix() is called only from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlMixer::~SdlMixer() {
    // Closing ends the callbacks before channels_ is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

std::unique_ptr<SdlMixer::Clip> SdlMixer::load(const std::filesystem::path& file) const {
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &samples, &bytes)) return nullptr;
    SDL_AudioCVT cvt{};
    const int built =
        SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, spec_.format, spec_.channels, spec_.freq);
    auto clip = std::make_unique<Clip>();
    if (built >= 0) {
        // Conversion happens in place, so the buffer is sized for its largest stage: 1000 bytes of
        // mono turned to stereo need at least 2000.
        clip->samples.resize(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(clip->samples.data(), samples, bytes);
        cvt.buf = clip->samples.data();
        cvt.len = static_cast<int>(bytes);
        if (built == 1 && SDL_ConvertAudio(&cvt) != 0) clip.reset();
        // When built is 0 the file already has the device's format and keeps its own length.
        if (clip) clip->samples.resize(built == 1 ? static_cast<size_t>(cvt.len_cvt) : bytes);
    } else {
        clip.reset();
    }
    SDL_FreeWAV(samples);
    return clip;
}

int SdlMixer::allocate(int channels) {
    Lock lock(device_);
    // Growing may move the channels in memory, so mix() must not be walking them.
    if (channels > static_cast<int>(channels_.size())) channels_.resize(static_cast<size_t>(channels));
    return static_cast<int>(channels_.size());
}

void SdlMixer::play(int channel, const Clip& clip, bool loop) {
    if (!valid(channel)) return;
    Lock lock(device_);
    Channel& c = channels_[static_cast<size_t>(channel)];
    // An empty clip is never set: looped, it would keep mixInto() going round without filling a
    // byte.
    c.clip = clip.samples.empty() ? nullptr : &clip;
    c.position = 0;
    c.loop = loop;
    c.paused = false;
}

void SdlMixer::halt(int channel) {
    if (!valid(channel)) return;
    Lock lock(device_);
    channels_[static_cast<size_t>(channel)].clip = nullptr;
}

void SdlMixer::haltAll() {
    Lock lock(device_);
    for (Channel& c : channels_)
        c.clip = nullptr;
}

bool SdlMixer::playing(int channel) const {
    if (!valid(channel)) return false;
    Lock lock(device_);
    return channels_[static_cast<size_t>(channel)].clip != nullptr;
}

bool SdlMixer::paused(int channel) const {
    if (!valid(channel)) return false;
    Lock lock(device_);
    return channels_[static_cast<size_t>(channel)].paused;
}

void SdlMixer::setVolume(int channel, int volume) {
    if (!valid(channel)) return;
    Lock lock(device_);
    channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, maxVolume);
}

int SdlMixer::volume(int channel) const {
    if (!valid(channel)) return 0;
    Lock lock(device_);
    return channels_[static_cast<size_t>(channel)].volume;
}

void SdlMixer::setPaused(bool paused) {
    Lock lock(device_);
    for (Channel& c : channels_)
        c.paused = paused;
}

void SDLCALL SdlMixer::mix(void* mixer, Uint8* stream, int bytes) {
    static_cast<SdlMixer*>(mixer)->mixInto(stream, static_cast<size_t>(bytes));
}

// Runs on SDL's sound thread, under the device's lock.
void SdlMixer::mixInto(Uint8* stream, size_t bytes) {
    // Mixing adds to what the buffer holds, so it starts from silence.
    std::memset(stream, spec_.silence, bytes);
    for (Channel& c : channels_) {
        // Asked for 4096 bytes, a looped clip of 3000 gives 3000, then 1096 from its start; one
        // played once frees its channel after 3000 and leaves the rest silent.
        for (size_t done = 0; c.clip && !c.paused && done < bytes;) {
            const std::vector<Uint8>& samples = c.clip->samples;
            const size_t part = std::min(samples.size() - c.position, bytes - done);
            SDL_MixAudioFormat(stream + done, samples.data() + c.position, spec_.format,
                               static_cast<Uint32>(part), c.volume);
            done += part;
            c.position += part;
            if (c.position < samples.size()) continue;
            c.position = 0;
            if (!c.loop) c.clip = nullptr;
        }
    }
}

} // namespace lt
