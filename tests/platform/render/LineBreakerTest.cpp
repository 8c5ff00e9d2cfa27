/*
 * Checks where text is broken into lines, using a made-up measure of 10 pixels per character so
 * that a width of 50 means five characters. Each case gives the text, the width and the whole
 * result with its line feeds.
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
    // Steps by code point, not byte, so a Japanese character of three UTF-8 bytes still counts
    // once.
    for (size_t i = 0; i < line.size(); nextCodePoint(line, i))
        width += 10;
    return width;
}

struct BreakCase {
    const char* name;
    const char* text;
    int width;
    const char* lines;
};

void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << c.name;
}

class LineBreakerTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerTest, BreaksWhereTheScriptAllows) {
    EXPECT_EQ(LineBreaker::Break(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

// A mark that may not begin a line pulls the character before it down too. In "守れ。戦え" at width 20
// the first two characters fit, but the full stop cannot start the next line, so the break moves
// back by one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerTest,
    ::testing::Values(BreakCase{"FitsWhole", "Tap Battle", 100, "Tap Battle"},
                      BreakCase{"WordsAtSpaces", "Tap Battle to start", 100, "Tap Battle\nto start"},
                      BreakCase{"SpacesAtABreakGo", "Tap   Battle", 60, "Tap\nBattle"},
                      BreakCase{"LongWordSplitByCharacters", "Wiederbelebungen", 60, "Wieder\nbelebu\nngen"},
                      BreakCase{"LineFeedsStay", "One\n\nTwo three", 50, "One\n\nTwo\nthree"},
                      BreakCase{"JapaneseBetweenCharacters", "タレットを守ろう", 50, "タレットを\n守ろう"},
                      BreakCase{"NotBeforeTheLongVowelMark", "1000ゴールド", 50, "1000\nゴールド"},
                      BreakCase{"NotBeforeAFullStop", "守れ。戦え", 20, "守\nれ。\n戦え"},
                      BreakCase{"NotAfterAnOpeningBracket", "「戦え」", 30, "「戦\nえ」"},
                      BreakCase{"ChineseBetweenCharacters", "點擊戰鬥開始", 40, "點擊戰鬥\n開始"},
                      BreakCase{"KoreanAtSpacesOnly", "포탑을 지키세요", 50, "포탑을\n지키세요"}),
    CaseName());

} // namespace
} // namespace lt
