#pragma once

#include <array>
#include <optional>
#include <string_view>

// The languages of the translation table. A value is the platform's system-language code.
enum class SupportedLanguage : int {
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Norwegian = 26,
    Portuguese = 28,
    Spanish = 34,
    Vietnamese = 39,
    ChineseTraditional = 41,
};

inline constexpr int kSupportedLanguageCount = 11;

// In flag order, which is also the column order of the import CSV.
inline constexpr std::array<SupportedLanguage, kSupportedLanguageCount> kSupportedLanguages = {
    SupportedLanguage::Dutch,
    SupportedLanguage::English,
    SupportedLanguage::French,
    SupportedLanguage::German,
    SupportedLanguage::Japanese,
    SupportedLanguage::Korean,
    SupportedLanguage::Norwegian,
    SupportedLanguage::Portuguese,
    SupportedLanguage::Spanish,
    SupportedLanguage::Vietnamese,
    SupportedLanguage::ChineseTraditional,
};

// The value's own name, as it heads its column in the import CSV ("ChineseTraditional").
std::string_view SupportedLanguageName(SupportedLanguage language);

// The name the settings show; not translated ("Chinese" for ChineseTraditional).
std::string_view SupportedLanguageShownName(SupportedLanguage language);

// The position of the language's flag sprite, 0..10; empty for a value outside the table.
std::optional<int> SupportedLanguageFlagIndex(SupportedLanguage language);

std::optional<SupportedLanguage> SupportedLanguageFromValue(int value);
std::optional<SupportedLanguage> SupportedLanguageFromName(std::string_view name);
std::optional<SupportedLanguage> SupportedLanguageFromFlagIndex(int flagIndex);
