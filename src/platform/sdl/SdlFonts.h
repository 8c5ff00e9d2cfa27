#pragma once

#include "platform/render/TextScript.h"
#include "platform/sdl/SdlHandles.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace lt {

// One font per script, found through fontconfig: Noto Sans for Latin and Vietnamese, and the
// Noto Sans CJK face of Traditional Chinese, Japanese or Korean. Opened per pixel size on demand;
// text is shaped with HarfBuzz when SDL_ttf has it.
class SdlFonts {
public:
    struct Face {
        std::string file;
        int index = 0; // the face inside a collection file
    };

    SdlFonts();

    // The font for a script at a pixel size; null when no font file was found (logged once).
    TTF_Font* font(TextScript script, int pixelSize);
    const Face& face(TextScript script) const { return faces_.at(script); }
    bool shapes() const { return shapes_; }

    static Face findFace(FcConfig* config, const char* family, const char* language);

private:
    struct ConfigDeleter {
        void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    };
    // Our own fontconfig set-up, freed with us, rather than the process-wide one that never is.
    std::unique_ptr<FcConfig, ConfigDeleter> config_;
    std::map<TextScript, Face> faces_;
    std::map<std::pair<TextScript, int>, FontPtr> open_;
    bool shapes_ = false;
};

} // namespace lt
