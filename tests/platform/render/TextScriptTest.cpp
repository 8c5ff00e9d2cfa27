#include "platform/render/TextScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lt {
namespace {

struct ScriptCase {
    const char* label;
    const char* text;
    const char* language;
    TextScript expected;
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.label;
}

class TextScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextScriptTest, FollowsTheCharactersAndTheLanguageForHan) {
    EXPECT_EQ(detectTextScript(GetParam().text, GetParam().language), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScriptTest,
                         ::testing::Values(ScriptCase{"english", "Wave 12", "en", TextScript::Latin},
                                           ScriptCase{"vietnamese", "Tiếng Việt", "vi", TextScript::Latin},
                                           ScriptCase{"hangul", "한국어", "en", TextScript::Hangul},
                                           ScriptCase{"hanWithoutLanguage", "日本語", "en", TextScript::Han},
                                           ScriptCase{"hanInJapanese", "日本語", "ja", TextScript::Japanese},
                                           ScriptCase{"kana", "ウェーブ 3", "", TextScript::Japanese},
                                           ScriptCase{"hanInChinese", "繁體中文", "zh-TW", TextScript::Han},
                                           ScriptCase{"hanInKorean", "波 5", "ko", TextScript::Hangul},
                                           ScriptCase{"cutShort", "\xE6\x97", "", TextScript::Latin},
                                           ScriptCase{"empty", "", "ja", TextScript::Latin}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
} // namespace lt
