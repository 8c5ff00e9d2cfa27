/*
 * Checks the two directions of the language lookup: text to SystemLanguage, and SystemLanguage
 * back to its name. A table walks every name through both, which also pins the numeric codes. One
 * parameterised test then takes four groups of input: names in other letter cases, locale codes,
 * the Chinese variants and text that must give Unknown. A new spelling only needs a row in the
 * fitting group.
 */
#include "platform/services/SystemLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lt {
namespace {

// The code is a plain int rather than a SystemLanguage, so the test fixes the enumerators'
// numbers. Reordering them or inserting one in the middle makes it fail.
struct NamedCode {
    const char* name;
    int code;
};

// Every platform code with its name, as the platform numbers them.
const std::vector<NamedCode> platformCodes = {{"Afrikaans", 0},
                                              {"Arabic", 1},
                                              {"Basque", 2},
                                              {"Belarusian", 3},
                                              {"Bulgarian", 4},
                                              {"Catalan", 5},
                                              {"Chinese", 6},
                                              {"Czech", 7},
                                              {"Danish", 8},
                                              {"Dutch", 9},
                                              {"English", 10},
                                              {"Estonian", 11},
                                              {"Faroese", 12},
                                              {"Finnish", 13},
                                              {"French", 14},
                                              {"German", 15},
                                              {"Greek", 16},
                                              {"Hebrew", 17},
                                              {"Hungarian", 18},
                                              {"Icelandic", 19},
                                              {"Indonesian", 20},
                                              {"Italian", 21},
                                              {"Japanese", 22},
                                              {"Korean", 23},
                                              {"Latvian", 24},
                                              {"Lithuanian", 25},
                                              {"Norwegian", 26},
                                              {"Polish", 27},
                                              {"Portuguese", 28},
                                              {"Romanian", 29},
                                              {"Russian", 30},
                                              {"SerboCroatian", 31},
                                              {"Slovak", 32},
                                              {"Slovenian", 33},
                                              {"Spanish", 34},
                                              {"Swedish", 35},
                                              {"Thai", 36},
                                              {"Turkish", 37},
                                              {"Ukrainian", 38},
                                              {"Vietnamese", 39},
                                              {"ChineseSimplified", 40},
                                              {"ChineseTraditional", 41},
                                              {"Unknown", 42}};

TEST(SystemLanguageTest, EveryNameParsesToItsCodeAndBack) {
    for (const NamedCode& entry : platformCodes) {
        // All rows share the same expectations, so the trace is what tells which language failed.
        SCOPED_TRACE(entry.name);
        const SystemLanguage parsed = parseSystemLanguage(entry.name);
        EXPECT_EQ(static_cast<int>(parsed), entry.code);
        // entry.name is a char pointer. The comparison goes by content only while
        // systemLanguageName returns a string type; with two char pointers EXPECT_EQ would compare
        // addresses.
        EXPECT_EQ(systemLanguageName(parsed), entry.name);
    }
}

struct ParseCase {
    std::string input;
    SystemLanguage expected;
};

// GoogleTest finds this overload through the namespace of ParseCase, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << "{\"" << c.input << "\" as " << systemLanguageName(c.expected) << "}";
}

class SystemLanguageParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(SystemLanguageParseTest, Parses) {
    EXPECT_EQ(parseSystemLanguage(GetParam().input), GetParam().expected);
}

// A name has to match as a whole, whatever its case: "chinesetraditional" gives ChineseTraditional
// and must not stop at the shorter name Chinese.
INSTANTIATE_TEST_SUITE_P(NamesIgnoringCase, SystemLanguageParseTest,
                         testing::Values(ParseCase{"english", SystemLanguage::English},
                                         ParseCase{"ENGLISH", SystemLanguage::English},
                                         ParseCase{"chinesetraditional", SystemLanguage::ChineseTraditional},
                                         ParseCase{"CHINESESIMPLIFIED", SystemLanguage::ChineseSimplified},
                                         ParseCase{"vietnamese", SystemLanguage::Vietnamese},
                                         ParseCase{"serbocroatian", SystemLanguage::SerboCroatian}));

// The language is the part before the first "_", "-", "." or "@", in any case: "de_DE@euro" is cut
// to "de" and gives German, "EN_us" gives English. For these languages the region changes nothing,
// so nl_BE is still Dutch. Several codes may share one value: no, nb and nn are all Norwegian, and
// iw is the older code for Hebrew beside he. Serbian has no value of its own and maps to
// SerboCroatian.
INSTANTIATE_TEST_SUITE_P(
    LocaleCodes, SystemLanguageParseTest,
    testing::Values(ParseCase{"en", SystemLanguage::English}, ParseCase{"en_US", SystemLanguage::English},
                    ParseCase{"en-GB", SystemLanguage::English}, ParseCase{"EN_us", SystemLanguage::English},
                    ParseCase{"en_US.UTF-8", SystemLanguage::English}, ParseCase{"nl", SystemLanguage::Dutch},
                    ParseCase{"nl_BE", SystemLanguage::Dutch}, ParseCase{"fr_CA", SystemLanguage::French},
                    ParseCase{"de_DE.UTF-8", SystemLanguage::German},
                    ParseCase{"de_DE@euro", SystemLanguage::German},
                    ParseCase{"ja", SystemLanguage::Japanese}, ParseCase{"ja_JP", SystemLanguage::Japanese},
                    ParseCase{"ko_KR", SystemLanguage::Korean}, ParseCase{"nb", SystemLanguage::Norwegian},
                    ParseCase{"no", SystemLanguage::Norwegian}, ParseCase{"nn_NO", SystemLanguage::Norwegian},
                    ParseCase{"pt_BR", SystemLanguage::Portuguese},
                    ParseCase{"pt", SystemLanguage::Portuguese}, ParseCase{"es_MX", SystemLanguage::Spanish},
                    ParseCase{"vi_VN", SystemLanguage::Vietnamese}, ParseCase{"it", SystemLanguage::Italian},
                    ParseCase{"it_IT", SystemLanguage::Italian}, ParseCase{"ru_RU", SystemLanguage::Russian},
                    ParseCase{"sv_SE", SystemLanguage::Swedish}, ParseCase{"he_IL", SystemLanguage::Hebrew},
                    ParseCase{"iw", SystemLanguage::Hebrew},
                    ParseCase{"sr_RS", SystemLanguage::SerboCroatian}));

// For Chinese the part after the language matters too. Hans, CN and SG select Simplified; Hant,
// TW, HK and MO select Traditional. A bare "zh" or a region that is not known, such as XX, stays
// plain Chinese instead of becoming Unknown. "zh_HK" is Traditional by its region, yet
// "zh-Hans-HK" is Simplified, so the script has to be looked at first. The encoding must be cut
// off before the region is compared, or "CN.UTF-8" would not match CN.
INSTANTIATE_TEST_SUITE_P(
    ChineseForms, SystemLanguageParseTest,
    testing::Values(
        ParseCase{"zh", SystemLanguage::Chinese}, ParseCase{"zh_CN", SystemLanguage::ChineseSimplified},
        ParseCase{"zh_SG", SystemLanguage::ChineseSimplified},
        ParseCase{"zh_Hans", SystemLanguage::ChineseSimplified},
        ParseCase{"zh-Hans-HK", SystemLanguage::ChineseSimplified}, // the script outranks the region
        ParseCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        ParseCase{"zh_TW", SystemLanguage::ChineseTraditional},
        ParseCase{"zh_HK", SystemLanguage::ChineseTraditional},
        ParseCase{"zh_Hant", SystemLanguage::ChineseTraditional},
        ParseCase{"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        ParseCase{"zh_MO", SystemLanguage::ChineseTraditional}, ParseCase{"zh_XX", SystemLanguage::Chinese}));

// Anything else has to give Unknown, not a near match. "eng" must not be shortened to "en", nor
// "English US" to its first word. "_US" and ".UTF-8" have an empty language part, which must not
// match a code. "C" and "POSIX" are valid locale names that say nothing about a language.
INSTANTIATE_TEST_SUITE_P(
    Unrecognised, SystemLanguageParseTest,
    testing::Values(ParseCase{"", SystemLanguage::Unknown}, ParseCase{"C", SystemLanguage::Unknown},
                    ParseCase{"POSIX", SystemLanguage::Unknown}, ParseCase{"xx_YY", SystemLanguage::Unknown},
                    ParseCase{"Klingon", SystemLanguage::Unknown},
                    ParseCase{"English US", SystemLanguage::Unknown}, ParseCase{"e", SystemLanguage::Unknown},
                    ParseCase{"eng", SystemLanguage::Unknown}, ParseCase{"_US", SystemLanguage::Unknown},
                    ParseCase{".UTF-8", SystemLanguage::Unknown}));

TEST(SystemLanguageTest, NameOfAValueOutsideTheCodesIsUnknown) {
    // The cast does no range check, so a number past the last code, 42, can reach the lookup. It
    // must answer with the name for Unknown rather than rely on the value being an enumerator.
    EXPECT_EQ(systemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

} // namespace
} // namespace lt
