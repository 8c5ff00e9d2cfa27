/*
 * Holds the language table to fixed numbers, names and flag positions, and checks the conversions
 * between them. One list of expected rows drives the tests in both directions, from language to
 * number, name or flag and back again. The other tests feed in numbers, flag indexes and names
 * that have no row and expect an empty result.
 */
#include "game/SupportedLanguage.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    SupportedLanguage language;
    int value;
    const char* name;
    // Differs from name only for ChineseTraditional, which is shown as "Chinese".
    const char* shownName;
    int flagIndex;
};

// The values have gaps, but the flag indexes run from 0 to 10 without one, in the order of the
// rows.
constexpr LanguageCase kCases[] = {
    {SupportedLanguage::Dutch, 9, "Dutch", "Dutch", 0},
    {SupportedLanguage::English, 10, "English", "English", 1},
    {SupportedLanguage::French, 14, "French", "French", 2},
    {SupportedLanguage::German, 15, "German", "German", 3},
    {SupportedLanguage::Japanese, 22, "Japanese", "Japanese", 4},
    {SupportedLanguage::Korean, 23, "Korean", "Korean", 5},
    {SupportedLanguage::Norwegian, 26, "Norwegian", "Norwegian", 6},
    {SupportedLanguage::Portuguese, 28, "Portuguese", "Portuguese", 7},
    {SupportedLanguage::Spanish, 34, "Spanish", "Spanish", 8},
    {SupportedLanguage::Vietnamese, 39, "Vietnamese", "Vietnamese", 9},
    {SupportedLanguage::ChineseTraditional, 41, "ChineseTraditional", "Chinese", 10},
};

TEST(SupportedLanguageTest, EachLanguageConvertsBothWays) {
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.language), c.value);
        EXPECT_EQ(SupportedLanguageName(c.language), c.name);
        EXPECT_EQ(SupportedLanguageShownName(c.language), c.shownName);
        EXPECT_EQ(SupportedLanguageFlagIndex(c.language), c.flagIndex);
        EXPECT_EQ(SupportedLanguageFromValue(c.value), c.language);
        EXPECT_EQ(SupportedLanguageFromName(c.name), c.language);
        EXPECT_EQ(SupportedLanguageFromFlagIndex(c.flagIndex), c.language);
        // The flag index is also the position in kSupportedLanguages, so reordering that array
        // changes which flag belongs to which language.
        EXPECT_EQ(kSupportedLanguages[c.flagIndex], c.language);
    }
}

// Chinese (6) and Chinese Simplified (40) are system codes the start-up maps, not table languages.
TEST(SupportedLanguageTest, CodesOutsideTheTableConvertToNothing) {
    // 8, 11 and 42 lie right beside the used values 9, 10 and 41, so a lookup that accepted a
    // range instead of exact values would fail here.
    for (int value : {-1, 0, 6, 8, 11, 40, 42, 100}) {
        EXPECT_FALSE(SupportedLanguageFromValue(value).has_value()) << value;
        EXPECT_EQ(SupportedLanguageFlagIndex(static_cast<SupportedLanguage>(value)), std::nullopt) << value;
        EXPECT_TRUE(SupportedLanguageName(static_cast<SupportedLanguage>(value)).empty()) << value;
    }
    // The nearest indexes on either side of the valid 0 to 10.
    for (int flagIndex : {-1, 11})
        EXPECT_FALSE(SupportedLanguageFromFlagIndex(flagIndex).has_value()) << flagIndex;
}

// Column names come from a file header and are matched exactly; the shown name is not a column.
TEST(SupportedLanguageTest, OnlyExactColumnNamesConvert) {
    // "English " with its trailing space must fail, so a caller that reads a header has to trim
    // its cells first.
    for (const char* name : {"Chinese", "english", "ENGLISH", "English ", "", "ChineseSimplified"})
        EXPECT_FALSE(SupportedLanguageFromName(name).has_value()) << '"' << name << '"';
}

} // namespace
