/*
 * Asks fontconfig for one font file per script. Each script's family and language form a pattern,
 * and the best match supplies a file and a face index. The configuration lives only for the one
 * call, so the returned faces must not point into it.
 */
#include "platform/sdl/SdlFonts.h"

#include "platform/base/Log.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace lt {

namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

// fontconfig offers its nearest font when the family is not installed, so a filled face need not
// be of that family.
SdlFonts::Face findFace(FcConfig* config, const char* family, const char* language) {
    SdlFonts::Face face;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    // Both substitutions have to run before the match: they apply the configured aliases and fill
    // in the defaults that the matcher compares.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = config ? FcFontMatch(config, pattern, &result) : nullptr) {
        FcChar8* file = nullptr;
        int index = 0;
        // The string belongs to the match, so it is copied into the face before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    return face;
}

} // namespace

// Our own fontconfig set-up, freed once the files are found, rather than the process-wide one
// that never is.
SdlFonts::Source platformFontSource() {
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    SdlFonts::Source source;
    for (TextScript script : {TextScript::Latin, TextScript::Han, TextScript::Japanese, TextScript::Hangul}) {
        source.faces[script] = findFace(config.get(), SdlFonts::family(script), fontLanguage(script));
        if (source.faces[script].file.empty())
            Log::error(std::string("no font found for ") + SdlFonts::family(script) +
                       "; its texts are not drawn");
    }
    return source;
}

} // namespace lt
