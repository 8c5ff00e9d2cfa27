#include "platform/sdl/SdlFonts.h"

#include <emscripten.h>

#include <filesystem>
#include <string_view>

namespace lt {

namespace {

// The page's own fonts, in its file system: the Latin one comes with the game; the page fetches
// the collection of Chinese, Japanese and Korean faces the first time a text needs one.
constexpr const char* latinFont = "/fonts/latin.ttf";
constexpr const char* cjkFont = "/fonts/cjk.ttc";

bool cjkFontArrived() {
    static bool asked = false, arrived = false;
    if (arrived) return true;
    arrived = std::filesystem::exists(cjkFont);
    if (!arrived && !asked) {
        asked = true;
        EM_ASM(Module.page.fetchFont(UTF8ToString($0)), cjkFont);
    }
    return arrived;
}

// The collection's face of the script's family, found by name as fontconfig would.
int faceIndexOf(TextScript script) {
    for (int index = 0;; ++index) {
        FontPtr face(TTF_OpenFontIndex(cjkFont, 12, index));
        if (!face) return 0;
        const char* family = TTF_FontFaceFamilyName(face.get());
        if (family && std::string_view(family) == SdlFonts::family(script)) return index;
    }
}

} // namespace

SdlFonts::Source platformFontSource() {
    SdlFonts::Source source;
    source.faces[TextScript::Latin] = {latinFont};
    for (TextScript script : {TextScript::Han, TextScript::Japanese, TextScript::Hangul})
        source.faces[script] = {};
    source.arrived = [](TextScript script, SdlFonts::Face& face) {
        if (script == TextScript::Latin || !face.file.empty()) return true;
        if (!cjkFontArrived()) return false;
        face = {cjkFont, faceIndexOf(script)};
        return true;
    };
    return source;
}

} // namespace lt
