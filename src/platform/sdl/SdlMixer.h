#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace lt {

// Clips mixed on channels into SDL's sound device, as the game's sounds need no more: WAV
// files converted once to the device's format, each channel playing one clip once or in a loop
// at its own volume, the channels paused and resumed together (a clip started meanwhile plays).
// SDL calls mix() on its sound thread; every other call holds the device's lock while it changes
// the channels.
class SdlMixer {
public:
    static constexpr int maxVolume = SDL_MIX_MAXVOLUME;
    static constexpr int frequency = 44100; // samples a second
    static constexpr int bufferFrames = 1024;

    struct Clip {
        std::vector<Uint8> samples; // in the device's format
    };

    // Opens the default device of the started sound subsystem; false, with SDL's reason in
    // SDL_GetError, when it cannot be.
    bool open();
    ~SdlMixer();

    // The WAV file in the device's format; null, with the reason in SDL_GetError, when it cannot
    // be read or converted.
    std::unique_ptr<Clip> load(const std::filesystem::path& file) const;
    // Grows (never shrinks) to the given number of channels; returns how many there are.
    int allocate(int channels);
    void play(int channel, const Clip& clip, bool loop);
    void halt(int channel);
    void haltAll();
    // Playing or paused, and not yet at its end.
    bool playing(int channel) const;
    bool paused(int channel) const;
    void setVolume(int channel, int volume); // 0 to maxVolume
    int volume(int channel) const;
    void setPaused(bool paused);

private:
    struct Channel {
        const Clip* clip = nullptr; // none: free
        size_t position = 0;        // bytes into the clip
        int volume = maxVolume;
        bool loop = false;
        bool paused = false;
    };
    // A lock on the device: SDL holds it while it calls mix().
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }

    private:
        SDL_AudioDeviceID device_;
    };

    static void SDLCALL mix(void* mixer, Uint8* stream, int bytes);
    void mixInto(Uint8* stream, size_t bytes);
    bool valid(int channel) const { return channel >= 0 && channel < static_cast<int>(channels_.size()); }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::vector<Channel> channels_;
};

} // namespace lt
