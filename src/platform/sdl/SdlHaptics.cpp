/*
 * Turns each pulse into one debug log line; no device is driven and no state is kept.
 */
#include "platform/sdl/SdlHaptics.h"

#include "platform/base/Log.h"

namespace lt {

void SdlHaptics::lightImpact() {
    Log::debug("haptics: light impact");
}

void SdlHaptics::mediumImpact() {
    Log::debug("haptics: medium impact");
}

} // namespace lt
