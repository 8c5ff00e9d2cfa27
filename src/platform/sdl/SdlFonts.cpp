#include "platform/sdl/SdlFonts.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace lt {

namespace {

// Han characters are drawn differently in each of these languages, so each has a face of its own.
const char* familyFor(TextScript script) {
    switch (script) {
    case TextScript::Han:
        return "Noto Sans CJK TC";
    case TextScript::Japanese:
        return "Noto Sans CJK JP";
    case TextScript::Hangul:
        return "Noto Sans CJK KR";
    case TextScript::Latin:
        break;
    }
    return "Noto Sans";
}

} // namespace

SdlFonts::SdlFonts() : config_(FcInitLoadConfigAndFonts()) {
    for (TextScript script : {TextScript::Latin, TextScript::Han, TextScript::Japanese, TextScript::Hangul}) {
        faces_[script] = findFace(config_.get(), familyFor(script), fontLanguage(script));
        if (faces_[script].file.empty())
            Log::error(std::string("no font found for ") + familyFor(script) + "; its texts are not drawn");
    }
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    shapes_ = major > 0 || minor > 0;
}

SdlFonts::Face SdlFonts::findFace(FcConfig* config, const char* family, const char* language) {
    Face face;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = config ? FcFontMatch(config, pattern, &result) : nullptr) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    return face;
}

TTF_Font* SdlFonts::font(TextScript script, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(script, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    const Face& f = faces_.at(script);
    FontPtr opened(f.file.empty() ? nullptr : TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index));
    if (opened) {
        TTF_SetFontScriptName(opened.get(), scriptCode(script));
        TTF_SetFontDirection(opened.get(), TTF_DIRECTION_LTR);
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    } else if (!f.file.empty()) {
        Log::error(f.file + ": cannot be opened as a font: " + TTF_GetError());
    }
    return (open_[key] = std::move(opened)).get();
}

} // namespace lt
