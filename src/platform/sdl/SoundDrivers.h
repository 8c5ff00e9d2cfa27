#pragma once

#include <string>
#include <vector>

namespace lt {

// Which of SDL's sound drivers can reach a device here, so the ones that cannot are never
// opened: each failure would print its own lines to the terminal (a sound server's missing
// runtime folder, ALSA's search for a card).
class SoundDrivers {
public:
    struct System {
        std::string chosenDriver; // SDL_AUDIODRIVER, when the user picked one
        bool pipewireSocket = false;
        bool pulseSocket = false; // or a PULSE_SERVER named
        bool alsaDevice = false;  // a PCM device under /dev/snd
        bool ossDevice = false;   // /dev/dsp
    };

    // What this machine offers, from the environment and the device folders.
    static System Probe();
    // SDL driver names to try in order; empty when none can play, so the game runs silent.
    static std::vector<std::string> Usable(const System& system);
};

} // namespace lt
