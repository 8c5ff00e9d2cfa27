/*
 * Translates between a language, its number, its names and its flag position, all from one
 * constant table. The lookups from a language go through FlagIndexOf, and those towards a language
 * scan the rows or index them directly. A value without a row gives an empty result, never a
 * default language.
 */
#include "game/SupportedLanguage.h"

namespace {

// name is the key that lookups match, while shownName is for display only; they differ for
// ChineseTraditional.
struct LanguageRow {
    SupportedLanguage language;
    std::string_view name;
    std::string_view shownName;
};

// Indexed by flag index, in the order of kSupportedLanguages.
constexpr std::array<LanguageRow, kSupportedLanguageCount> kRows = {{
    {SupportedLanguage::Dutch, "Dutch", "Dutch"},
    {SupportedLanguage::English, "English", "English"},
    {SupportedLanguage::French, "French", "French"},
    {SupportedLanguage::German, "German", "German"},
    {SupportedLanguage::Japanese, "Japanese", "Japanese"},
    {SupportedLanguage::Korean, "Korean", "Korean"},
    {SupportedLanguage::Norwegian, "Norwegian", "Norwegian"},
    {SupportedLanguage::Portuguese, "Portuguese", "Portuguese"},
    {SupportedLanguage::Spanish, "Spanish", "Spanish"},
    {SupportedLanguage::Vietnamese, "Vietnamese", "Vietnamese"},
    {SupportedLanguage::ChineseTraditional, "ChineseTraditional", "Chinese"},
}};

constexpr bool RowsFollowLanguageOrder() {
    for (int i = 0; i < kSupportedLanguageCount; ++i)
        if (kRows[i].language != kSupportedLanguages[i]) return false;
    return true;
}
// A row out of place would pair a language with another's flag, so it stops the build. A new
// language needs the count, kSupportedLanguages and kRows changed together.
static_assert(RowsFollowLanguageOrder());

std::optional<int> FlagIndexOf(SupportedLanguage language) {
    for (int i = 0; i < kSupportedLanguageCount; ++i)
        if (kRows[i].language == language) return i;
    return std::nullopt;
}

} // namespace

std::string_view SupportedLanguageName(SupportedLanguage language) {
    const auto index = FlagIndexOf(language);
    return index ? kRows[*index].name : std::string_view{};
}

std::string_view SupportedLanguageShownName(SupportedLanguage language) {
    const auto index = FlagIndexOf(language);
    return index ? kRows[*index].shownName : std::string_view{};
}

std::optional<int> SupportedLanguageFlagIndex(SupportedLanguage language) {
    return FlagIndexOf(language);
}

std::optional<SupportedLanguage> SupportedLanguageFromValue(int value) {
    // Compared as numbers because the values have gaps: 10 is English, 11 is nothing, 14 is
    // French.
    for (const LanguageRow& row : kRows)
        if (static_cast<int>(row.language) == value) return row.language;
    return std::nullopt;
}

std::optional<SupportedLanguage> SupportedLanguageFromName(std::string_view name) {
    // The match is exact, including case: "ChineseTraditional" is found, "Chinese" is not.
    for (const LanguageRow& row : kRows)
        if (row.name == name) return row.language;
    return std::nullopt;
}

std::optional<SupportedLanguage> SupportedLanguageFromFlagIndex(int flagIndex) {
    if (flagIndex < 0 || flagIndex >= kSupportedLanguageCount) return std::nullopt;
    return kRows[flagIndex].language;
}
