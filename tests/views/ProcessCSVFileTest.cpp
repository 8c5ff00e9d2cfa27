/*
 * Covers the conversion of the translators' table into the game's Localization.csv, and the
 * shipped result of it. The first tests feed text to LoadData, inspect the items, and let SaveFile
 * write into a temporary folder that belongs to the test, including the cases where writing or
 * replacing fails. RunCommand is then tested as the whole path from input file to output file with
 * its exit code. The remaining tests read the shipped assets and hold them against the game's
 * identifiers, languages and placeholders, and against the table reader that loads them.
 */
#include "views/ProcessCSVFile.h"

#include "game/SupportedLanguage.h"
#include "game/TextId.h"
#include "platform/base/Log.h"
#include "platform/services/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The column order of the output. It differs from the input order below, so a converter that
// copied the columns straight through would fail.
const std::string kHeader =
    "ID,EnumID,Dutch,English,French,German,Japanese,Korean,Norwegian,Portuguese,Spanish,Vietnamese,"
    "ChineseTraditional\n";
// Has no line feed at its end, so a test can use it as a complete text or add the line feed
// itself.
const std::string kInputHeader = "ID,English,Vietnamese,Spanish,Portuguese,French,German,Korean,Japanese,"
                                 "ChineseTraditional,Norwegian,Dutch";

// Binary mode keeps carriage returns and line feeds as they are, so comparisons are byte for byte.
// A file that cannot be opened gives an empty string, which is why tests of shipped files first
// check that the text is not empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight away.
    std::ofstream(path, std::ios::binary) << text;
}

// Starts with one empty piece and opens another at each separator, so the result has one more
// piece than there are separators. "a,,b" gives three pieces, "a\n" split at the line feed gives
// "a" and an empty one, and an empty text gives a single empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// A translators' line whose twelve fields name their own column.
std::string InputLine(const std::string& id) {
    return id + ",en,vi,es,pt,fr,de,ko,ja,zh,no,nl";
}

// The import line of InputLine(id): the languages in the import order.
std::string OutputLine(const std::string& id, int enumId) {
    return id + "," + std::to_string(enumId) + ",nl,en,fr,de,ja,ko,no,pt,es,vi,zh\n";
}

class ProcessCSVFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process number, suite and test name together keep tests that run in parallel out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("lt-l10n-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        // Clears what an interrupted run with the same name may have left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs text through a fresh converter and returns the file it wrote. It uses EXPECT_TRUE
    // because ASSERT_TRUE can only leave a function that returns void.
    std::string Convert(const std::string& input) {
        ProcessCSVFile converter;
        converter.LoadData(input);
        EXPECT_TRUE(converter.SaveFile((folder / "out").string()));
        return ReadFile(folder / "out" / "Localization.csv");
    }

    fs::path folder;
};

// The first line is skipped whatever it holds, so "h" serves as a header, and the output header is
// written even for empty input. Numbers follow the position of a line, not the count of converted
// ones: with a short line between A and C, A gets 0 and C gets 2. In the comma case "Hello, you"
// fills both English and Vietnamese, each later text lands one column further on, and the
// thirteenth field, "nl", is dropped.
TEST_F(ProcessCSVFileTest, ConvertsLinesIntoImportOrder) {
    const struct {
        const char* name;
        std::string input;
        std::string expectedRows;
    } cases[] = {
        {"header alone without line feed", kInputHeader, ""},
        {"header alone with line feed", kInputHeader + "\n", ""},
        {"empty text", "", ""},
        {"one line", kInputHeader + "\n" + InputLine("A") + "\n", OutputLine("A", 0)},
        {"last line without line feed", kInputHeader + "\n" + InputLine("A") + "\n" + InputLine("B"),
         OutputLine("A", 0) + OutputLine("B", 1)},
        {"numbering follows the line",
         "h\n" + InputLine("A") + "\n" + InputLine("B") + "\n" + InputLine("C") + "\n",
         OutputLine("A", 0) + OutputLine("B", 1) + OutputLine("C", 2)},
        {"a comma in a field shifts later columns", "h\nA,Hello, you,vi,es,pt,fr,de,ko,ja,zh,no,nl\n",
         "A,0,no,Hello,pt,fr,ko,de,zh,es,vi, you,ja\n"},
        {"fields after the twelfth are ignored", "h\n" + InputLine("A") + ",extra,more\n",
         OutputLine("A", 0)},
        {"empty fields are kept", "h\nA,,,,,,,,,,,\n", "A,0,,,,,,,,,,,\n"},
        {"carriage returns are dropped", "h\r\n" + InputLine("A") + "\r\n" + InputLine("B") + "\r\n",
         OutputLine("A", 0) + OutputLine("B", 1)},
        {"a short line is skipped and keeps its number",
         "h\n" + InputLine("A") + "\nB,only,three\n" + InputLine("C") + "\n",
         OutputLine("A", 0) + OutputLine("C", 2)},
        {"a blank line is skipped and keeps its number",
         "h\n" + InputLine("A") + "\n\n" + InputLine("C") + "\n", OutputLine("A", 0) + OutputLine("C", 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert(c.input), kHeader + c.expectedRows) << c.name;
}

// A different text in each field exposes any two columns that are swapped. The second line is
// inspected so that the expected number is not simply zero.
TEST_F(ProcessCSVFileTest, ItemsHoldEachLanguageInItsField) {
    ProcessCSVFile converter;
    converter.LoadData("h\n" + InputLine("X") + "\n" + InputLine("HOME_BATTLE") + "\n");
    ASSERT_EQ(converter.itemLangList.size(), 2u);
    const LanguageItem& item = converter.itemLangList[1];
    EXPECT_EQ(item.ID, "HOME_BATTLE");
    EXPECT_EQ(item.EnumID, "1");
    EXPECT_EQ(item.English, "en");
    EXPECT_EQ(item.Vietnamese, "vi");
    EXPECT_EQ(item.Spanish, "es");
    EXPECT_EQ(item.Portuguese, "pt");
    EXPECT_EQ(item.French, "fr");
    EXPECT_EQ(item.German, "de");
    EXPECT_EQ(item.Korean, "ko");
    EXPECT_EQ(item.Japanese, "ja");
    EXPECT_EQ(item.ChineseTraditional, "zh");
    EXPECT_EQ(item.Norwegian, "no");
    EXPECT_EQ(item.Dutch, "nl");
}

// Both the list and the numbering start afresh, so C is number 0 and not 2.
TEST_F(ProcessCSVFileTest, LoadingAgainReplacesTheItems) {
    ProcessCSVFile converter;
    converter.LoadData("h\n" + InputLine("A") + "\n" + InputLine("B") + "\n");
    converter.LoadData("h\n" + InputLine("C") + "\n");
    ASSERT_EQ(converter.itemLangList.size(), 1u);
    EXPECT_EQ(converter.itemLangList[0].ID, "C");
    EXPECT_EQ(converter.itemLangList[0].EnumID, "0");
}

TEST_F(ProcessCSVFileTest, WarnsOnceForEachShortLineButNotForTheFinalLineFeed) {
    const fs::path logPath = folder / "log.txt";
    lt::Log::openFile(logPath.string());
    ProcessCSVFile converter;
    converter.LoadData("h\n" + InputLine("A") + "\nshort\n" + InputLine("C") + "\n\n");
    // The log is closed before it is read, so that buffered lines are in the file.
    lt::Log::closeFile();
    const std::string log = ReadFile(logPath);
    EXPECT_NE(log.find("line 3 has 1 fields"), std::string::npos) << log;
    EXPECT_NE(log.find("line 5 has 1 fields"), std::string::npos) << log;
    EXPECT_EQ(log.find("line 6"), std::string::npos) << log;
    EXPECT_EQ(converter.itemLangList.size(), 2u);
}

TEST_F(ProcessCSVFileTest, SaveCreatesMissingFolders) {
    ProcessCSVFile converter;
    converter.LoadData("h\n" + InputLine("A") + "\n");
    const fs::path nested = folder / "a" / "b" / "StreamingAssets";
    ASSERT_TRUE(converter.SaveFile(nested.string()));
    EXPECT_EQ(ReadFile(nested / "Localization.csv"), kHeader + OutputLine("A", 0));
}

TEST_F(ProcessCSVFileTest, SaveReplacesALongerOldFileWhole) {
    // The old file is much longer than the new one, so a write that did not replace it whole would
    // leave a tail of x behind.
    WriteFile(folder / "Localization.csv", std::string(10000, 'x'));
    ProcessCSVFile converter;
    converter.LoadData(kInputHeader);
    ASSERT_TRUE(converter.SaveFile(folder.string()));
    EXPECT_EQ(ReadFile(folder / "Localization.csv"), kHeader);
    EXPECT_FALSE(fs::exists(folder / "Localization.csv.tmp"));
}

// Three ways for the target to fail: the folder name is taken by a file, its parent is a file, or
// the path is empty.
TEST_F(ProcessCSVFileTest, SaveReportsAFolderThatCannotBeMade) {
    WriteFile(folder / "plain-file", "not a folder");
    ProcessCSVFile converter;
    EXPECT_FALSE(converter.SaveFile((folder / "plain-file").string()));
    EXPECT_FALSE(converter.SaveFile((folder / "plain-file" / "below").string()));
    EXPECT_FALSE(converter.SaveFile(""));
}

TEST_F(ProcessCSVFileTest, FailedWriteLeavesTheOldFileAsItWas) {
    WriteFile(folder / "Localization.csv", "old");
    // A folder under the temporary file's name stops that file from being opened. The file inside
    // it matters too: an empty folder could be deleted by a plain remove, and the test wants to
    // see that the cleanup leaves alone what the converter did not create.
    fs::create_directory(folder / "Localization.csv.tmp");
    WriteFile(folder / "Localization.csv.tmp" / "keep", "");
    ProcessCSVFile converter;
    converter.LoadData("h\n" + InputLine("A") + "\n");
    EXPECT_FALSE(converter.SaveFile(folder.string()));
    EXPECT_EQ(ReadFile(folder / "Localization.csv"), "old");
    EXPECT_TRUE(fs::exists(folder / "Localization.csv.tmp" / "keep"));
}

// Here the temporary file can be written, but a file cannot be renamed over a folder, so the
// failure comes at the last step. The temporary file must then be gone and the folder in its way
// untouched.
TEST_F(ProcessCSVFileTest, FailedReplaceRemovesTheTemporaryFile) {
    fs::create_directory(folder / "Localization.csv");
    WriteFile(folder / "Localization.csv" / "keep", "");
    ProcessCSVFile converter;
    converter.LoadData("h\n" + InputLine("A") + "\n");
    EXPECT_FALSE(converter.SaveFile(folder.string()));
    EXPECT_FALSE(fs::exists(folder / "Localization.csv.tmp"));
    EXPECT_TRUE(fs::exists(folder / "Localization.csv" / "keep"));
}

TEST_F(ProcessCSVFileTest, CommandConvertsAFile) {
    const fs::path data = fs::path(LT_TEST_DATA_DIR) / "l10n";
    EXPECT_EQ(ProcessCSVFile::RunCommand((data / "Sample.csv").string(), (folder / "out").string()), 0);
    EXPECT_EQ(ReadFile(folder / "out" / "Localization.csv"), ReadFile(data / "SampleLocalization.csv"));
}

TEST_F(ProcessCSVFileTest, CommandFailsOnUnreadableInputAndWritesNothing) {
    // The second input is a folder. Opening one as a stream can succeed and fail only at the first
    // read, so testing the open alone would not be enough. The absent output folder shows that the
    // input is read before anything is created.
    for (const fs::path& input : {folder / "missing.csv", folder}) {
        EXPECT_EQ(ProcessCSVFile::RunCommand(input.string(), (folder / "out").string()), 1) << input;
        EXPECT_FALSE(fs::exists(folder / "out")) << input;
    }
}

TEST_F(ProcessCSVFileTest, CommandFailsWhenTheOutputCannotBeWritten) {
    const fs::path data = fs::path(LT_TEST_DATA_DIR) / "l10n";
    WriteFile(folder / "plain-file", "");
    // The input is the valid sample, so the exit code 1 can come only from the writing side.
    EXPECT_EQ(ProcessCSVFile::RunCommand((data / "Sample.csv").string(), (folder / "plain-file").string()),
              1);
}

TEST_F(ProcessCSVFileTest, ShippedImportFileIsTheConversionOfTheShippedTranslations) {
    const fs::path assets(LT_ASSETS_DIR);
    // Converts into the temporary folder, so the assets themselves are never changed by the test.
    ASSERT_EQ(
        ProcessCSVFile::RunCommand((assets / "localization" / "Translations.csv").string(), folder.string()),
        0);
    const std::string shipped = ReadFile(assets / "Localization.csv");
    ASSERT_FALSE(shipped.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the message below instead of two whole
    // tables.
    EXPECT_TRUE(ReadFile(folder / "Localization.csv") == shipped)
        << "assets/Localization.csv is stale: convert assets/localization/Translations.csv again";
}

// The translators' format has no quoting, so a comma inside a text would silently shift its columns.
TEST(ShippedTranslationsTest, EveryLineHoldsExactlyTwelveFields) {
    const std::string text = ReadFile(fs::path(LT_ASSETS_DIR) / "localization" / "Translations.csv");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::vector<std::string> lines = Split(text, '\n');
    // With the final line feed checked above, the last piece is the empty one after it and not a
    // line of the table.
    lines.pop_back();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kInputHeader);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Split(lines[i], ',').size(), 12u) << "line " << i + 1 << ": " << lines[i];
}

// Walks from character to character. The high bits of the first byte give the length, and each
// following byte must start with the bits 10. For 0xC3 0xA9, 0xC3 >> 5 is 6, so the length is 2,
// and 0xA9 >> 6 is 2, so the pair is accepted.
bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A length of 0 means the byte cannot start a character, such as a stray continuation
        // byte. The second test catches a character cut off by the end of the text, before the
        // loop below would read past it.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

// Every "{n}" of a text, n being decimal digits.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // Finds the first character after the digits, which must be the closing brace. In "{}"
        // that character directly follows the opening brace, so close > open + 1 turns it down.
        // The search resumes one character after the brace, so "{{0}" still yields "{0}".
        const std::size_t close = text.find_first_not_of("0123456789", open + 1);
        if (close != std::string::npos && close > open + 1 && text[close] == '}')
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

struct Table {
    std::string text;
    std::vector<std::vector<std::string>> rows;
};

// The file is read once, on the first call, and shared by the tests of this process. A missing
// file leaves the rows empty, so a test must check the row count before it indexes.
const Table& ShippedTable() {
    static const Table table = [] {
        Table loaded{ReadFile(fs::path(LT_ASSETS_DIR) / "Localization.csv"), {}};
        std::vector<std::string> lines = Split(loaded.text, '\n');
        // Drops the empty piece after the final line feed, which would otherwise become a row with
        // one empty field.
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        for (const std::string& line : lines)
            loaded.rows.push_back(Split(line, ','));
        return loaded;
    }();
    return table;
}

class ShippedTableTest : public ::testing::Test {
protected:
    // The references stay valid because the table is a static that lives until the program ends.
    const std::string& text = ShippedTable().text;
    const std::vector<std::vector<std::string>>& rows = ShippedTable().rows;

    // The header comes first, so an identifier's row is its value plus one.
    const std::vector<std::string>& Row(TextId id) const { return rows[static_cast<std::size_t>(id) + 1]; }
};

TEST_F(ShippedTableTest, IsUtf8WithTheLanguagesAsColumns) {
    EXPECT_TRUE(IsValidUtf8(text));
    ASSERT_FALSE(rows.empty());
    const std::vector<std::string>& header = rows[0];
    // Stops here if the width is wrong, since the loop below indexes the header by language.
    ASSERT_EQ(header.size(), 2u + kSupportedLanguageCount);
    EXPECT_EQ(header[0], "ID");
    EXPECT_EQ(header[1], "EnumID");
    for (int i = 0; i < kSupportedLanguageCount; ++i)
        EXPECT_EQ(header[2 + i], SupportedLanguageName(kSupportedLanguages[i]));
}

TEST_F(ShippedTableTest, HoldsEveryIdentifierInOrderWithATextInEveryLanguage) {
    ASSERT_EQ(rows.size(), 1u + kTextIdCount);
    // An identifier's value fixes its row, so a line that is missing or out of order would give
    // later identifiers the wrong text. The name and the number in the row are both checked
    // against the value.
    for (int value = 0; value < kTextIdCount; ++value) {
        const std::vector<std::string>& row = rows[value + 1];
        // Thirteen fields are the identifier, its number and eleven languages.
        ASSERT_EQ(row.size(), 13u) << "row " << value;
        EXPECT_EQ(row[0], TextIdName(static_cast<TextId>(value)));
        EXPECT_EQ(row[1], std::to_string(value));
        for (std::size_t column = 2; column < row.size(); ++column)
            EXPECT_FALSE(row[column].empty()) << row[0] << " in " << rows[0][column];
    }
}

// A translation that drops or adds a placeholder shows a raw "{0}" or loses the number.
TEST_F(ShippedTableTest, EveryLanguageHoldsTheSamePlaceholders) {
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        // Column 3 is English, after ID, EnumID and Dutch. Comparing sets lets a translation
        // reorder or repeat its placeholders.
        const std::set<std::string> english = Placeholders(row[3]);
        for (std::size_t column = 2; column < row.size(); ++column)
            EXPECT_EQ(Placeholders(row[column]), english) << row[0] << " in " << rows[0][column];
    }
}

TEST_F(ShippedTableTest, ScreenTextsFitHowTheScreensUseThem) {
    const struct {
        TextId id;
        std::set<std::string> placeholders;
    } cases[] = {
        {TextId::HOME_WORLD, {"{0}"}},
        {TextId::ACHIEVE_TITLE_COMPLETE_WAVE, {"{0}"}},
        {TextId::GAME_OVER_BEST_WAVE, {"{0}"}},
        {TextId::REVIVAL_STATUS_MAX, {"{0}", "{1}"}},
        // captions that the screens join with a number or a label of their own
        {TextId::LB_WAVE, {}},
        {TextId::LAB_GAME_SPEED, {}},
        {TextId::GO_CLAIM_REWARD, {}},
        {TextId::LAB_CRIT_PER, {}},
        {TextId::FULL, {}},
    };
    // Row() indexes without a check of its own, so the full row count is required first.
    ASSERT_EQ(rows.size(), 1u + kTextIdCount);
    // Looking at English is enough here, because the test above holds the other languages to the
    // same placeholders.
    for (const auto& c : cases)
        EXPECT_EQ(Placeholders(Row(c.id)[3]), c.placeholders) << TextIdName(c.id);
}

// The engine's table reader rejects rows whose field count differs from its header.
TEST_F(ShippedTableTest, LoadsWholeIntoTheLocalisationTable) {
    lt::Localization table;
    ASSERT_TRUE(table.loadFile(fs::path(LT_ASSETS_DIR) / "Localization.csv"));
    EXPECT_EQ(table.identifierCount(), static_cast<std::size_t>(kTextIdCount));
    ASSERT_EQ(table.languageCount(), kSupportedLanguageCount);
    for (SupportedLanguage language : kSupportedLanguages) {
        ASSERT_TRUE(table.setLanguage(SupportedLanguageName(language))) << SupportedLanguageName(language);
        for (int value = 0; value < kTextIdCount; ++value) {
            const std::string_view name = TextIdName(static_cast<TextId>(value));
            // A lookup that finds no text gives back the identifier, so a result equal to the name
            // means the text is missing.
            EXPECT_NE(table.text(name), name) << name << " in " << SupportedLanguageName(language);
        }
    }
}

} // namespace
