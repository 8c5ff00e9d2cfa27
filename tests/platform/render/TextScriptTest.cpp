/*
 * Runs detectTextScript over a table of texts and language tags and compares the script it
 * reports. Some rows give Han text under different languages, since Han characters alone do not
 * settle the script, while the Hangul and katakana rows get their answer without help from the
 * tag.
 */
#include "platform/render/TextScript.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

struct ScriptCase {
    const char* name;
    const char* text;
    const char* language;
    TextScript expected;
};

// The texts are past ASCII or broken on purpose, so the case shows by its own name.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

class TextScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextScriptTest, FollowsTheCharactersAndTheLanguageForHan) {
    EXPECT_EQ(detectTextScript(GetParam().text, GetParam().language), GetParam().expected);
}

// 日本語 gives Han under "en" but Japanese under "ja". The cut-short row holds two bytes of a
// three-byte UTF-8 character, so it has no whole character to judge and falls back to Latin, as
// empty text does even under "ja".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextScriptTest,
    ::testing::Values(ScriptCase{"LatinWithDigits", "Wave 12", "en", TextScript::Latin},
                      ScriptCase{"VietnameseLetters", "Tiếng Việt", "vi", TextScript::Latin},
                      ScriptCase{"Hangul", "한국어", "en", TextScript::Hangul},
                      ScriptCase{"HanInEnglish", "日本語", "en", TextScript::Han},
                      ScriptCase{"HanInJapanese", "日本語", "ja", TextScript::Japanese},
                      ScriptCase{"Katakana", "ウェーブ 3", "", TextScript::Japanese},
                      ScriptCase{"HanInTraditionalChinese", "繁體中文", "zh-TW", TextScript::Han},
                      ScriptCase{"HanInKorean", "波 5", "ko", TextScript::Hangul},
                      ScriptCase{"CutShortCharacter", "\xE6\x97", "", TextScript::Latin},
                      ScriptCase{"EmptyInJapanese", "", "ja", TextScript::Latin}),
    CaseName());

} // namespace
} // namespace lt
