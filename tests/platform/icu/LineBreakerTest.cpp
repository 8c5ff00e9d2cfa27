/*
 * Checks where text is broken into lines for several languages, using a fake measure in place of a
 * real font. Each table row gives a text and a width in pixels, and the result must equal the
 * expected lines joined by line feeds.
 */
#include "platform/render/LineBreaker.h"

#include "platform/render/CodePoints.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lt {
namespace {

// Every character is 10 pixels wide.
int tenPerCharacter(std::string_view line) {
    int width = 0;
    // nextCodePoint moves i past a whole code point, so a kana of three UTF-8 bytes adds 10 and
    // not 30.
    for (size_t i = 0; i < line.size(); nextCodePoint(line, i))
        width += 10;
    return width;
}

struct BreakCase {
    const char* name;
    const char* language;
    const char* text;
    int width;
    const char* lines;
};

void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << c.name;
}

class LineBreakerTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerTest, BreaksBetweenWordsAndNeverInsideOne) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(LineBreaker::Shipped().Break(c.text, c.language, c.width, tenPerCharacter), c.lines);
}

// A line may fill the width exactly: "Tap Battle" is 10 characters and fits 100. A piece that must
// not be split may exceed it, as the five characters of "ゴールドを" do at 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerTest,
    ::testing::Values(
        BreakCase{"FitsWhole", "en", "Tap Battle", 100, "Tap Battle"},
        BreakCase{"WordsAtSpaces", "en", "Tap Battle to start", 100, "Tap Battle\nto start"},
        BreakCase{"SpacesAtABreakGo", "en", "Tap   Battle", 60, "Tap\nBattle"},
        BreakCase{"ALongWordStaysWhole", "de", "Wiederbelebungen", 60, "Wiederbelebungen"},
        BreakCase{"AfterAHyphenNotInsideTheWord", "de", "Feuerball-Aufladung", 120, "Feuerball-\nAufladung"},
        BreakCase{"DutchCompoundStaysWhole", "nl", "Schadebestendigheid verhogen", 150,
                  "Schadebestendigheid\nverhogen"},
        BreakCase{"LineFeedsStay", "en", "One\n\nTwo three", 50, "One\n\nTwo\nthree"},
        BreakCase{"JapaneseKatakanaWordStaysWhole", "ja", "ゴールドを獲得", 40, "ゴールドを\n獲得"},
        BreakCase{"JapaneseBetweenPhrases", "ja", "タレットを守ろう", 60, "タレットを\n守ろう"},
        BreakCase{"NotBeforeAFullStop", "ja", "守れ。戦え", 20, "守れ。\n戦え"},
        BreakCase{"ChineseBetweenCharacters", "zh-TW", "點擊戰鬥開始", 40, "點擊戰鬥\n開始"},
        BreakCase{"KoreanAtSpaces", "ko", "포탑을 지키세요", 50, "포탑을\n지키세요"}),
    CaseName());

} // namespace
} // namespace lt
