/*
 * Opens fonts by script and pixel size and keeps them. The source of font files is handed in or
 * comes through a future that source() waits for at first use; font() asks pending() first, then
 * its cache, and only then opens a file.
 */
#include "platform/sdl/SdlFonts.h"

#include "platform/base/Log.h"
#include "platform/base/Meanwhile.h"

#include <algorithm>

namespace lt {

// Han characters are drawn differently in each of these languages, so each has a face of its own.
const char* SdlFonts::family(TextScript script) {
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

SdlFonts::SdlFonts() : SdlFonts(std::async(meanwhile, platformFontSource)) {}

SdlFonts::SdlFonts(Source source) : SdlFonts(std::future<Source>()) {
    // With source_ set here, source() never calls get() on the empty future.
    source_ = std::move(source);
}

SdlFonts::SdlFonts(std::future<Source> coming) : coming_(std::move(coming)) {
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    shapes_ = major > 0 || minor > 0;
}

SdlFonts::Source& SdlFonts::source() {
    // A future yields its value only once, so the result is kept in source_.
    if (!source_) source_ = coming_.get();
    return *source_;
}

bool SdlFonts::pending(TextScript script) {
    Source& source = this->source();
    // This call may fill in the face, so font() reads the face only afterwards.
    return source.arrived && !source.arrived(script, source.faces.at(script));
}

TTF_Font* SdlFonts::font(TextScript script, int pixelSize) {
    if (pending(script)) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(script, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    const Face& f = source().faces.at(script);
    FontPtr opened(f.file.empty() ? nullptr : TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index));
    if (opened) {
        TTF_SetFontScriptName(opened.get(), scriptCode(script));
        TTF_SetFontDirection(opened.get(), TTF_DIRECTION_LTR);
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    } else if (!f.file.empty()) {
        Log::error(f.file + ": cannot be opened as a font: " + TTF_GetError());
    }
    // Null is cached too: a file that fails is tried and logged once per script and size.
    return (open_[key] = std::move(opened)).get();
}

} // namespace lt
