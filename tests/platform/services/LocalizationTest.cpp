/*
 * Loads translation tables from text or file and checks lookups, fallbacks and the messages logged
 * on the way. A load replaces the whole table, setLanguage picks the column, and text finds the
 * row, falling back to the identifier when there is nothing to show. A failed load leaves no table
 * behind, but lookups still work through that fallback. Log counts matter as much as results,
 * since text may be asked for again and again and a gap is to be reported once.
 */
#include "platform/services/Localization.h"

#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace lt {
namespace {

// A std::string copy, so the tests can join rows to it with +. It must stay above the table below,
// because globals in one source file are initialized in the order they are written.
const std::string header(Localization::header);

// Dutch, English, French, German, Japanese, Korean, Norwegian, Portuguese, Spanish, Vietnamese,
// ChineseTraditional
const std::string table =
    header + "\n" +
    "SETTING_TITLE,0,Instellingen,Settings,Paramètres,Einstellungen,設定,설정,Innstillinger,"
    "Configurações,Ajustes,Cài đặt,設定\n"
    "QUIT_GAME,1,Stoppen,Quit,Quitter,Beenden,終了,종료,Avslutt,Sair,Salir,Thoát,離開\n"
    "GEM,2,,Gems,Gemmes,,,,,,,,寶石\n";

class LocalizationTest : public testing::Test {
protected:
    // Uses EXPECT because ASSERT returns from its function with a value, which a constructor does
    // not allow.
    LocalizationTest() { EXPECT_TRUE(loc.loadText(table)); }
    Localization loc;
};

TEST_F(LocalizationTest, LanguagesComeInHeaderOrder) {
    const std::vector<std::string> expected = {
        "Dutch",     "English",    "French",  "German",     "Japanese",          "Korean",
        "Norwegian", "Portuguese", "Spanish", "Vietnamese", "ChineseTraditional"};
    ASSERT_EQ(loc.languageCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < loc.languageCount(); ++i)
        EXPECT_EQ(loc.languageAt(i), expected[static_cast<size_t>(i)]);
    // An index just outside either end, here -1 and 11, gives an empty name rather than a failure.
    EXPECT_EQ(loc.languageAt(-1), "");
    EXPECT_EQ(loc.languageAt(loc.languageCount()), "");
    EXPECT_EQ(loc.identifierCount(), 3u);
}

struct TextCase {
    const char* language;
    const char* id;
    const char* expected;
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as
// TextCase. The expected text is left out because a failed comparison prints it anyway.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << "{" << c.language << ", " << c.id << "}";
}

// The fixture is a plain Test, so the parameter support is mixed in separately; the loaded table
// comes from LocalizationTest.
class LocalizationTextTest : public LocalizationTest, public testing::WithParamInterface<TextCase> {};

TEST_P(LocalizationTextTest, LooksUpInTheCurrentLanguage) {
    EXPECT_TRUE(loc.setLanguage(GetParam().language));
    EXPECT_EQ(loc.text(GetParam().id), GetParam().expected);
}

// The last four cases change the letter case of the identifier, the language or both, and must
// still find the same texts.
INSTANTIATE_TEST_SUITE_P(Table, LocalizationTextTest,
                         testing::Values(TextCase{"English", "SETTING_TITLE", "Settings"},
                                         TextCase{"Dutch", "SETTING_TITLE", "Instellingen"},
                                         TextCase{"French", "SETTING_TITLE", "Paramètres"},
                                         TextCase{"Japanese", "QUIT_GAME", "終了"},
                                         TextCase{"Korean", "QUIT_GAME", "종료"},
                                         TextCase{"Vietnamese", "SETTING_TITLE", "Cài đặt"},
                                         TextCase{"ChineseTraditional", "GEM", "寶石"},
                                         TextCase{"English", "setting_title", "Settings"},
                                         TextCase{"English", "Quit_Game", "Quit"},
                                         TextCase{"english", "GEM", "Gems"},
                                         TextCase{"CHINESETRADITIONAL", "quit_game", "離開"}));

TEST_F(LocalizationTest, StartsInEnglish) {
    EXPECT_EQ(loc.language(), "English");
    EXPECT_EQ(loc.text("QUIT_GAME"), "Quit");
}

TEST_F(LocalizationTest, LanguageTakesTheTableSpelling) {
    // The lookup ignores case, but language() then reports the name as the header spells it and
    // not as the caller did.
    EXPECT_TRUE(loc.setLanguage("gerMAN"));
    EXPECT_EQ(loc.language(), "German");
    EXPECT_EQ(loc.text("QUIT_GAME"), "Beenden");
}

TEST_F(LocalizationTest, UnknownIdentifierShowsItsNameAndLogsOnce) {
    LogCapture log;
    EXPECT_EQ(loc.text("NO_SUCH_TEXT"), "NO_SUCH_TEXT");
    EXPECT_EQ(loc.text("NO_SUCH_TEXT"), "NO_SUCH_TEXT");
    // The fallback is in upper case whatever spelling was asked for. Both spellings count as one
    // identifier, so three lookups leave one log line.
    EXPECT_EQ(loc.text("no_such_text"), "NO_SUCH_TEXT");
    EXPECT_EQ(loc.text("OTHER_MISSING"), "OTHER_MISSING");
    EXPECT_EQ(log.count({"NO_SUCH_TEXT"}), 1);
    EXPECT_EQ(log.count({"OTHER_MISSING"}), 1);
}

TEST_F(LocalizationTest, EmptyTextShowsTheIdentifierAndLogsOnce) {
    LogCapture log;
    ASSERT_TRUE(loc.setLanguage("German"));
    // The GEM row exists but its German field is empty, which is treated like a missing text. The
    // message names the language too, since the same row is complete in French.
    EXPECT_EQ(loc.text("gem"), "GEM");
    EXPECT_EQ(loc.text("GEM"), "GEM");
    EXPECT_EQ(log.count({"GEM", "German"}), 1);
    ASSERT_TRUE(loc.setLanguage("French"));
    EXPECT_EQ(loc.text("GEM"), "Gemmes");
}

TEST_F(LocalizationTest, LanguageOutsideTheTableIsKeptAndShowsIdentifiers) {
    LogCapture log;
    EXPECT_FALSE(loc.setLanguage("Italian"));
    EXPECT_EQ(loc.language(), "Italian");
    EXPECT_EQ(loc.text("quit_game"), "QUIT_GAME");
    EXPECT_EQ(loc.text("SETTING_TITLE"), "SETTING_TITLE");
    // The single line is about the language. The two failed lookups add none, or an unsupported
    // language would flood the log with one line per text.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count({"Italian"}), 1);
    EXPECT_TRUE(loc.setLanguage("Spanish"));
    EXPECT_EQ(loc.text("QUIT_GAME"), "Salir");
}

TEST_F(LocalizationTest, NamesOfMissingIdentifiersStayValid) {
    LogCapture log;
    // The view points into storage owned by loc, so adding 1999 more names must not move the
    // first. A growing vector of strings would break this, because a name this short is kept
    // inside the string object itself.
    const std::string_view first = loc.text("MISSING_0");
    for (int i = 1; i < 2000; ++i)
        loc.text("MISSING_" + std::to_string(i));
    EXPECT_EQ(first, "MISSING_0");
}

TEST_F(LocalizationTest, ReloadKeepsTheLanguage) {
    ASSERT_TRUE(loc.setLanguage("Norwegian"));
    // Slutt stands in the seventh language column, Norwegian. The kept language must be matched to
    // the new table, and the count of one afterwards shows that rows are replaced and not merged.
    ASSERT_TRUE(loc.loadText(header + "\nQUIT_GAME,0,a,b,c,d,e,f,Slutt,h,i,j,k\n"));
    EXPECT_EQ(loc.language(), "Norwegian");
    EXPECT_EQ(loc.text("QUIT_GAME"), "Slutt");
    EXPECT_EQ(loc.identifierCount(), 1u);
}

TEST(LocalizationFormatTest, WindowsLineEndsAndByteOrderMarkAreTolerated) {
    Localization loc;
    // The three leading bytes are the UTF-8 byte order mark, which has to go before the header is
    // compared. The carriage return has to go too, or the last column would read "zh-last\r".
    ASSERT_TRUE(loc.loadText("\xEF\xBB\xBF" + header +
                             "\r\nA,0,nl,en,fr,de,ja,ko,no,pt,es,vi,zh\r\n"
                             "B,1,nl,en2,fr,de,ja,ko,no,pt,es,vi,zh-last\r\n"));
    EXPECT_EQ(loc.text("A"), "en");
    EXPECT_EQ(loc.text("B"), "en2");
    ASSERT_TRUE(loc.setLanguage("ChineseTraditional"));
    EXPECT_EQ(loc.text("B"), "zh-last");
}

TEST(LocalizationFormatTest, HeaderAloneGivesLanguagesWithoutTexts) {
    Localization loc;
    LogCapture log;
    // There is no line end after the header here, and a table without rows is valid: it loads and
    // logs nothing.
    ASSERT_TRUE(loc.loadText(header));
    EXPECT_EQ(loc.languageCount(), 11);
    EXPECT_EQ(loc.identifierCount(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST(LocalizationFormatTest, DamagedRowsAreSkippedWithTheirLine) {
    Localization loc;
    LogCapture log;
    ASSERT_TRUE(loc.loadText(header + "\n"
                                      "GOOD,0,nl,en,fr,de,ja,ko,no,pt,es,vi,zh\n"
                                      "SHORT,1,nl,en\n"
                                      "COMMA,2,nl,Hello, world,fr,de,ja,ko,no,pt,es,vi,zh\n"
                                      ",3,nl,en,fr,de,ja,ko,no,pt,es,vi,zh\n"
                                      "good,4,nl,again,fr,de,ja,ko,no,pt,es,vi,zh\n"
                                      "\n"
                                      "LAST,5,nl,last,fr,de,ja,ko,no,pt,es,vi,zh\n"
                                      "\n"));
    // Only GOOD and LAST count. The row "good" repeats GOOD when case is ignored, and the first
    // one wins; blank lines are passed over without a message.
    EXPECT_EQ(loc.identifierCount(), 2u);
    EXPECT_EQ(loc.text("GOOD"), "en");
    EXPECT_EQ(loc.text("LAST"), "last");
    EXPECT_EQ(log.count({":3:", "found 4"}), 1);
    EXPECT_EQ(log.count({":4:", "found 14"}), 1);
    EXPECT_EQ(log.count({":5:", "no identifier"}), 1);
    EXPECT_EQ(log.count({":6:", "good", "repeats"}), 1);
    // The total must be checked before the lookup of SHORT below, because that unknown identifier
    // logs a line of its own.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(loc.text("SHORT"), "SHORT");
}

struct BadTableCase {
    const char* name;
    // A std::string because the binary case begins with a zero byte, at which a C string would
    // end.
    std::string csv;
};

void PrintTo(const BadTableCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalizationBadTableTest : public testing::TestWithParam<BadTableCase> {};

TEST_P(LocalizationBadTableTest, LeavesAnEmptyTable) {
    Localization loc;
    // A good table is loaded first, so the zero counts below prove that the failed load cleared
    // it.
    ASSERT_TRUE(loc.loadText(table));
    LogCapture log;
    EXPECT_FALSE(loc.loadText(GetParam().csv));
    EXPECT_EQ(loc.languageCount(), 0);
    EXPECT_EQ(loc.identifierCount(), 0u);
    EXPECT_EQ(log.count({"[error]", "no texts"}), 1);
    EXPECT_EQ(loc.text("QUIT_GAME"), "QUIT_GAME");
}

// The header has to match exactly. OtherOrder only swaps Dutch and English, yet accepting it by
// position would show each language's texts under the other's name.
INSTANTIATE_TEST_SUITE_P(
    Headers, LocalizationBadTableTest,
    testing::Values(BadTableCase{"Empty", ""},
                    BadTableCase{"NoHeader", "QUIT_GAME,0,a,b,c,d,e,f,g,h,i,j,k\n"},
                    BadTableCase{"OtherOrder",
                                 "ID,EnumID,English,Dutch,French,German,Japanese,Korean,Norwegian,"
                                 "Portuguese,Spanish,Vietnamese,ChineseTraditional\n"},
                    BadTableCase{"MissingColumn", "ID,EnumID,Dutch,English\nA,0,x,y\n"},
                    BadTableCase{"Binary", std::string("\x00\xff\x01,\x02", 5)}),
    CaseName());

TEST(LocalizationFileTest, LoadsFromAFile) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before
    // loadFile opens it.
    std::ofstream(dir / "Localization.csv", std::ios::binary) << table;
    Localization loc;
    ASSERT_TRUE(loc.loadFile(dir / "Localization.csv"));
    ASSERT_TRUE(loc.setLanguage("Portuguese"));
    EXPECT_EQ(loc.text("setting_title"), "Configurações");
}

TEST(LocalizationFileTest, MissingFileLeavesAnEmptyTable) {
    TempDir dir;
    Localization loc;
    LogCapture log;
    EXPECT_FALSE(loc.loadFile(dir / "Localization.csv"));
    EXPECT_EQ(loc.identifierCount(), 0u);
    EXPECT_EQ(log.count({"[error]", "Localization.csv"}), 1);
}

} // namespace
} // namespace lt
