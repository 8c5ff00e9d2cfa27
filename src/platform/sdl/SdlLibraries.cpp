#include "platform/sdl/SdlLibraries.h"

#include "platform/base/Log.h"
#include "platform/sdl/SoundDrivers.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

namespace lt {

namespace {
bool running = false; // SDL is one per process: a second start would shut the first down with it

// Without a display SDL falls back to a driver that draws nowhere; only a driver asked for by
// name (SDL_VIDEODRIVER, as tests and screenshots do) may be one of those.
bool fellBackToNoDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !asked || std::strstr(asked, driver) == nullptr;
}
} // namespace

std::unique_ptr<SdlLibraries> SdlLibraries::start(std::string& error) {
    if (running) {
        error = "SDL is already started";
        return nullptr;
    }
    // Smooth scaling keeps sprites drawn below their raster size free of jagged edges.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start the video: ") + SDL_GetError();
        return nullptr;
    }
    if (fellBackToNoDisplay()) {
        error = std::string("no display was found; SDL could only offer its ") + SDL_GetCurrentVideoDriver() +
                " driver";
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlLibraries> libraries(new SdlLibraries);
    running = true;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    libraries->openSound();
    return libraries;
}

// Only drivers that can reach a device are opened; without one the game says so once and plays silent.
void SdlLibraries::openSound() {
    std::string failures;
    for (const std::string& driver : SoundDrivers::Usable(SoundDrivers::Probe())) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        mixer_ = std::make_unique<SdlMixer>();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mixer_->open()) {
            soundOpen_ = true;
            return;
        }
        mixer_.reset();
        failures += (failures.empty() ? " (" : "; ") + driver + ": " + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::info("No sound device" + (failures.empty() ? std::string() : failures + ")") + "; playing silent");
}

SdlLibraries::~SdlLibraries() {
    mixer_.reset();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    running = false;
}

} // namespace lt
