/*
 * Works out which SDL audio drivers are worth trying, in two steps. Probe collects facts from
 * environment variables and file system entries without opening a device; Usable turns those facts
 * into an ordered list and depends on nothing but its argument.
 */
#include "platform/sdl/SoundDrivers.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace lt {

namespace {

std::string environment(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // therefore read the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool present(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool hasPcmDevice(const std::filesystem::path& folder) {
    std::error_code error;
    // A missing or unreadable folder sets the error and ends the loop, which counts as no device.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("pcmC")) return true;
    return false;
}

} // namespace

SoundDrivers::System SoundDrivers::Probe() {
    System system;
    system.chosenDriver = environment("SDL_AUDIODRIVER");
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (!runtime.empty()) {
        system.pipewireSocket = present(std::filesystem::path(runtime) / "pipewire-0");
        system.pulseSocket = present(std::filesystem::path(runtime) / "pulse" / "native");
    }
    // A named server counts even without a socket or a runtime folder.
    system.pulseSocket = system.pulseSocket || !environment("PULSE_SERVER").empty();
    system.alsaDevice = hasPcmDevice("/dev/snd");
    system.ossDevice = present("/dev/dsp");
    return system;
}

std::vector<std::string> SoundDrivers::Usable(const System& system) {
    // The user's choice stands alone, with no fallback after it.
    if (!system.chosenDriver.empty()) return {system.chosenDriver};
    std::vector<std::string> drivers;
    // A sound server first: it shares the device with other programs.
    if (system.pipewireSocket) drivers.push_back("pipewire");
    if (system.pulseSocket) drivers.push_back("pulseaudio");
    if (system.alsaDevice) drivers.push_back("alsa");
    if (system.ossDevice) drivers.push_back("dsp");
    return drivers;
}

} // namespace lt
