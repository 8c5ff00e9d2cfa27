#include "platform/render/TextScript.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

struct ScriptCase {
    const char* text;
    const char* language;
    TextScript expected;
};

class TextScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextScriptTest, FollowsTheCharactersAndTheLanguageForHan) {
    EXPECT_EQ(detectTextScript(GetParam().text, GetParam().language), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScriptTest,
                         ::testing::Values(ScriptCase{"Wave 12", "en", TextScript::Latin},
                                           ScriptCase{"Tiếng Việt", "vi", TextScript::Latin},
                                           ScriptCase{"한국어", "en", TextScript::Hangul},
                                           ScriptCase{"日本語", "en", TextScript::Han},
                                           ScriptCase{"日本語", "ja", TextScript::Japanese},
                                           ScriptCase{"ウェーブ 3", "", TextScript::Japanese},
                                           ScriptCase{"繁體中文", "zh-TW", TextScript::Han},
                                           ScriptCase{"波 5", "ko", TextScript::Hangul},
                                           ScriptCase{"\xE6\x97", "", TextScript::Latin}, // cut short
                                           ScriptCase{"", "ja", TextScript::Latin}));

} // namespace
} // namespace lt
