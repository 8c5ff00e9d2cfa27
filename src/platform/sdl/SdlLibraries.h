#pragma once

#include "platform/sdl/SdlMixer.h"

#include <memory>
#include <string>

namespace lt {

// SDL with its image and font libraries and the sound mixer, started once for the process and
// shut down in reverse order. Sound is optional: without a device the game runs silent.
class SdlLibraries {
public:
    // Starts them; on failure returns null with the reason in error.
    static std::unique_ptr<SdlLibraries> start(std::string& error);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool soundOpen() const { return soundOpen_; }
    // The mixer on the open sound device; null without one.
    SdlMixer* mixer() { return soundOpen_ ? mixer_.get() : nullptr; }

private:
    SdlLibraries() = default;
    void openSound();

    bool soundOpen_ = false;
    std::unique_ptr<SdlMixer> mixer_;
};

} // namespace lt
