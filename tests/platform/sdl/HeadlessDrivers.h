#pragma once

#include <cstdlib>

namespace lt {

// SDL without a display or a sound card, unless the environment already chose drivers:
// the tests then run the same from ctest and from a shell.
inline void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

} // namespace lt
