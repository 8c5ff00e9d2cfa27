/*
 * Turns a language into its name, and a name or a locale string back into a language. Parsing
 * tries the full names first and then treats the text as a locale: it cuts off encoding and
 * modifier, looks up the leading language code and, for Chinese alone, reads the remaining subtags
 * to pick the written form. Matching ignores ASCII case throughout, and text that fits neither
 * reading gives Unknown. The tables are constant and the functions keep no state.
 */
#include "platform/services/SystemLanguage.h"

#include "platform/services/AsciiCase.h"

#include <array>
#include <cstddef>

namespace lt {

namespace {
// Position is meaning here: entry i is the name of the enum value i, in both directions of the
// conversion. An entry added or moved without the same change in SystemLanguage shifts the names
// after it. Unknown has to stay last, because systemLanguageName falls back to the last entry.
constexpr std::array<std::string_view, 43> names = {"Afrikaans",
                                                    "Arabic",
                                                    "Basque",
                                                    "Belarusian",
                                                    "Bulgarian",
                                                    "Catalan",
                                                    "Chinese",
                                                    "Czech",
                                                    "Danish",
                                                    "Dutch",
                                                    "English",
                                                    "Estonian",
                                                    "Faroese",
                                                    "Finnish",
                                                    "French",
                                                    "German",
                                                    "Greek",
                                                    "Hebrew",
                                                    "Hungarian",
                                                    "Icelandic",
                                                    "Indonesian",
                                                    "Italian",
                                                    "Japanese",
                                                    "Korean",
                                                    "Latvian",
                                                    "Lithuanian",
                                                    "Norwegian",
                                                    "Polish",
                                                    "Portuguese",
                                                    "Romanian",
                                                    "Russian",
                                                    "SerboCroatian",
                                                    "Slovak",
                                                    "Slovenian",
                                                    "Spanish",
                                                    "Swedish",
                                                    "Thai",
                                                    "Turkish",
                                                    "Ukrainian",
                                                    "Vietnamese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Unknown"};

// One row of the code table. Several codes may lead to one language, as he and iw both do to
// Hebrew, so the table cannot be read backwards to get a unique code.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 language subtags, including the retired ones older systems still report.
constexpr std::array<LanguageCode, 47> languageCodes = {{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"zh", SystemLanguage::Chinese},
}};

// Scripts and regions share a list because chineseFrom tests one subtag at a time, whichever kind
// it is.
constexpr std::array<std::string_view, 3> simplifiedChineseTags = {"hans", "cn", "sg"};
constexpr std::array<std::string_view, 4> traditionalChineseTags = {"hant", "tw", "hk", "mo"};

// Compares whole tags, so "han" does not match "hans".
template <std::size_t N> bool holds(const std::array<std::string_view, N>& tags, std::string_view tag) {
    for (std::string_view candidate : tags)
        if (equalsIgnoringAsciiCase(candidate, tag)) return true;
    return false;
}

// The index of the matching name is the enum value. The text "Unknown" and a failed search give
// the same result, which the caller takes as a reason to try the locale reading.
SystemLanguage fromName(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoringAsciiCase(names[i], name)) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

// Script and region decide the written form of Chinese; the first subtag that tells wins.
SystemLanguage chineseFrom(std::string_view subtags) {
    // For "Hans-HK" the first round sees "Hans" and returns the simplified form, so the script
    // overrides the region that would have meant traditional. For "yue_HK" the first subtag tells
    // nothing and the second decides.
    while (!subtags.empty()) {
        const std::size_t end = subtags.find_first_of("_-");
        const std::string_view tag = subtags.substr(0, end);
        if (holds(simplifiedChineseTags, tag)) return SystemLanguage::ChineseSimplified;
        if (holds(traditionalChineseTags, tag)) return SystemLanguage::ChineseTraditional;
        // The npos check ends the loop after the last subtag. Without it end + 1 would wrap to 0,
        // the same text would be kept and the loop would not finish.
        subtags = end == std::string_view::npos ? std::string_view{} : subtags.substr(end + 1);
    }
    // Reached for a bare "zh" or when no subtag is in either list.
    return SystemLanguage::Chinese;
}

SystemLanguage fromLocale(std::string_view locale) {
    // "pt_BR.UTF-8" becomes "pt_BR"; when neither mark is present, find_first_of gives npos and
    // substr keeps the whole text.
    locale = locale.substr(0, locale.find_first_of(".@")); // encoding and modifier say nothing
    const std::size_t end = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, end);
    // "zh_TW" splits into "zh" and "TW". With no separator the subtags are empty; end + 1 would
    // wrap to 0 and pass the language code off as a subtag.
    const std::string_view subtags =
        end == std::string_view::npos ? std::string_view{} : locale.substr(end + 1);
    for (const LanguageCode& entry : languageCodes) {
        // The whole language part has to match, so "eng" is not taken for "en".
        if (!equalsIgnoringAsciiCase(entry.code, language)) continue;
        return entry.language == SystemLanguage::Chinese ? chineseFrom(subtags) : entry.language;
    }
    // Locales that name no listed language end here, such as "C.UTF-8", which was cut down to "C".
    return SystemLanguage::Unknown;
}
} // namespace

std::string_view systemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index, so one comparison catches values outside the table
    // on both sides.
    const auto index = static_cast<std::size_t>(language);
    return index < names.size() ? names[index] : names.back();
}

SystemLanguage parseSystemLanguage(std::string_view nameOrLocale) {
    // "German" is settled here, while "de_AT" matches no name and goes on to fromLocale, which
    // finds "de". The order cannot hide a locale, since no name in the table is as short as a
    // language code.
    const SystemLanguage named = fromName(nameOrLocale);
    return named != SystemLanguage::Unknown ? named : fromLocale(nameOrLocale);
}

} // namespace lt
