// A replay file, as a bug report brings it. Only ContentError may come out.
#include "FuzzInput.h"
#include "app/ReplayFile.h"
#include "game/ContentError.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(InputText(data, size));
    try {
        const ReplayFile replay = ReplayFile::Read(in, "fuzz.ltreplay");
        (void)replay.LastFrame();
    } catch (const ContentError&) {
    }
    return 0;
}
