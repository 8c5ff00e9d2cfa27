/*
 * Answers what system this is by querying SDL: the language is settled once in the constructor,
 * the platform is looked up per call, and an address must pass openable() before openUrl() hands
 * it to SDL.
 */
#include "platform/sdl/SdlAppInfo.h"

#include "platform/base/Log.h"

#include <SDL.h>

#include <cstring>

namespace lt {

// settings_ is declared before language_, so the override is read from the member after the move.
SdlAppInfo::SdlAppInfo(Settings settings)
    : settings_(std::move(settings)), language_(settings_.language.value_or(preferredLanguage())) {}

SystemLanguage SdlAppInfo::preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    SystemLanguage language = SystemLanguage::Unknown;
    // SDL lists locales by preference, so the first decides; its country may be null. "pt" with
    // "BR" is parsed as "pt_BR".
    if (locales && locales[0].language) {
        std::string code = locales[0].language;
        if (locales[0].country) code.append("_").append(locales[0].country);
        language = parseSystemLanguage(code);
    }
    SDL_free(locales);
    return language;
}

RuntimePlatform SdlAppInfo::platform() const {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Windows") == 0) return RuntimePlatform::Windows;
    if (std::strcmp(name, "Mac OS X") == 0) return RuntimePlatform::MacOS;
    if (std::strcmp(name, "Android") == 0) return RuntimePlatform::Android;
    if (std::strcmp(name, "iOS") == 0) return RuntimePlatform::IPhone;
    if (std::strcmp(name, "Emscripten") == 0) return RuntimePlatform::Web;
    return RuntimePlatform::Linux;
}

// An address from content or code could name a local program or file; only pages go out.
bool SdlAppInfo::openable(std::string_view address) {
    for (std::string_view scheme : {"https://", "http://", "market://"})
        if (address.starts_with(scheme) && address.size() > scheme.size()) return true;
    return false;
}

void SdlAppInfo::openUrl(std::string_view address) {
    // A string_view need not end in a null, which SDL_OpenURL requires.
    std::string text(address);
    if (!openable(address)) {
        Log::warning("not opening \"" + text + "\": only web and store addresses are opened");
        return;
    }
    if (SDL_OpenURL(text.c_str()) != 0) Log::warning("cannot open " + text + ": " + SDL_GetError());
}

} // namespace lt
