#pragma once

#include "platform/render/TextScript.h"
#include "platform/sdl/SdlHandles.h"

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace lt {

// One font per script: Noto Sans for Latin and Vietnamese, and the Noto Sans CJK face of
// Traditional Chinese, Japanese or Korean. Opened per pixel size on demand; text is shaped with
// HarfBuzz when SDL_ttf has it. Where the font files are is the platform's business
// (platformFontSource).
class SdlFonts {
public:
    struct Face {
        std::string file;
        int index = 0; // the face inside a collection file
    };
    struct Source {
        std::map<TextScript, Face> faces;
        // Whether a script's face is there to be opened yet, setting the face once its file came;
        // none: every face is there from the start. A page fetches its larger fonts only when a
        // text first asks for them, and draws those texts once they came.
        std::function<bool(TextScript script, Face& face)> arrived;
    };

    // The family of a script's face.
    static const char* family(TextScript script);

    // The platform's fonts, looked up meanwhile (fontconfig reads its whole set-up, a few
    // milliseconds at every start, while the window opens); the first use waits for them.
    SdlFonts();
    explicit SdlFonts(Source source);

    // The font for a script at a pixel size; null when no font file was found (logged once)
    // or it has not arrived yet.
    TTF_Font* font(TextScript script, int pixelSize);
    // The script's font is still on its way: its texts are drawn later, not cached as empty.
    bool pending(TextScript script);
    const Face& face(TextScript script) { return source().faces.at(script); }
    bool shapes() const { return shapes_; }

private:
    explicit SdlFonts(std::future<Source> coming);
    Source& source();

    std::future<Source> coming_;
    std::optional<Source> source_;
    std::map<std::pair<TextScript, int>, FontPtr> open_;
    bool shapes_ = false;
};

// This platform's fonts: through fontconfig on the desktop (SdlSystemFonts.cpp), the files
// shipped with the page on the web.
SdlFonts::Source platformFontSource();

} // namespace lt
