/*
 * Converts a table of translations into Localization.csv, with the columns reordered and a numeric
 * EnumID added. RunCommand reads the whole input, checks its header, has LoadData build one
 * LanguageItem per usable line and has SaveFile write them out. Splitting yields views into the
 * input text, which must therefore stay alive until ItemFromFields copies the fields into strings.
 */
#include "views/ProcessCSVFile.h"

#include "platform/base/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view kOutputName = "Localization.csv";
// The column order must match the field order in AppendLine; nothing else ties the two together.
constexpr std::string_view kHeader =
    "ID,EnumID,Dutch,English,French,German,Japanese,Korean,Norwegian,Portuguese,Spanish,Vietnamese,"
    "ChineseTraditional";
// The identifier and 11 languages. The output has 13 columns because EnumID is added.
constexpr std::size_t kInputFieldCount = 12;

// Declared ahead because the header check below uses it before its definition.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);

// The translators' table starts with "ID" and one column a language.
bool HasTranslationsHeader(std::string_view text) {
    // Without a line feed, find returns npos and the whole text counts as the header.
    std::string_view header = text.substr(0, text.find('\n'));
    if (header.ends_with('\r')) header.remove_suffix(1);
    const std::vector<std::string_view> fields = SplitKeepingEmpty(header, ',');
    return fields.size() == kInputFieldCount && fields.front() == "ID";
}

// Gives one piece more than there are separators: "a,,b" becomes "a", "" and "b", and an empty
// text becomes one empty piece. The views are valid only as long as the text is.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Added even when the text ends in a separator; start then equals the size, which substr
    // accepts and answers with an empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The translators' column order: identifier, then English, Vietnamese, Spanish, Portuguese, French,
// German, Korean, Japanese, ChineseTraditional, Norwegian, Dutch.
LanguageItem ItemFromFields(const std::vector<std::string_view>& fields, int enumId) {
    // Needs at least 12 fields, which LoadData checks before calling. Position alone selects the
    // language, so a change of input column order needs a matching change here.
    LanguageItem item;
    item.ID = fields[0];
    item.EnumID = std::to_string(enumId);
    item.English = fields[1];
    item.Vietnamese = fields[2];
    item.Spanish = fields[3];
    item.Portuguese = fields[4];
    item.French = fields[5];
    item.German = fields[6];
    item.Korean = fields[7];
    item.Japanese = fields[8];
    item.ChineseTraditional = fields[9];
    item.Norwegian = fields[10];
    item.Dutch = fields[11];
    return item;
}

void AppendLine(std::string& out, const LanguageItem& item) {
    for (const std::string* field :
         {&item.ID, &item.EnumID, &item.Dutch, &item.English, &item.French, &item.German, &item.Japanese,
          &item.Korean, &item.Norwegian, &item.Portuguese, &item.Spanish, &item.Vietnamese,
          &item.ChineseTraditional}) {
        // Compares addresses, not contents, so that a comma precedes each field but the first.
        if (field != &item.ID) out += ',';
        out += *field;
    }
    out += '\n';
}

// Returns false so that a caller can log and leave in one statement.
bool Fail(const std::string& message) {
    lt::Log::error(message);
    return false;
}

// On failure removes what it wrote, but never a file it could not open: that one is not ours.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps each line feed as a single byte on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the check, because buffered data may only be written now and a failure would
    // show up here.
    out.close();
    if (!out.fail()) return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

// A folder opens like a file on some systems and then reads as empty, so only regular files count.
bool ReadWhole(const std::string& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

void ProcessCSVFile::LoadData(const std::string& csvText) {
    itemLangList.clear();
    const std::vector<std::string_view> lines = SplitKeepingEmpty(csvText, '\n');
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = WithoutCarriageReturn(lines[index]);
        // Only the last piece may be empty without notice; a blank line further up splits into one
        // field and is skipped with the warning.
        const bool endOfText = index + 1 == lines.size() && line.empty();
        if (endOfText) break;
        const std::vector<std::string_view> fields = SplitKeepingEmpty(line, ',');
        // Fields beyond the twelfth are ignored.
        if (fields.size() < kInputFieldCount) {
            lt::Log::warning("Translations line " + std::to_string(index + 1) + " has " +
                             std::to_string(fields.size()) + " fields, needs " +
                             std::to_string(kInputFieldCount) + "; skipped");
            continue;
        }
        itemLangList.push_back(ItemFromFields(fields, static_cast<int>(index - 1)));
    }
}

bool ProcessCSVFile::SaveFile(const std::string& folder) const {
    if (folder.empty()) return Fail("Cannot write " + std::string(kOutputName) + ": no folder given");
    const std::filesystem::path dir(folder);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return Fail("Cannot create folder " + dir.string() + ": " + error.message());
    if (!std::filesystem::is_directory(dir, error)) return Fail("Not a folder: " + dir.string());

    // The full text is built in memory before a file is opened.
    std::string text(kHeader);
    text += '\n';
    for (const LanguageItem& item : itemLangList)
        AppendLine(text, item);

    const std::filesystem::path target = dir / kOutputName;
    // Placed beside the target, so the rename stays within one folder.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    if (!WriteWhole(temporary, text)) return Fail("Cannot write " + temporary.string());
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // Saved first, since the remove below reuses error and would overwrite the reason.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        return Fail("Cannot replace " + target.string() + ": " + reason);
    }
    return true;
}

int ProcessCSVFile::RunCommand(const std::string& inputPath, const std::string& streamingAssetsFolder) {
    std::string text;
    if (!ReadWhole(inputPath, text)) {
        Fail("Cannot read translations file " + inputPath);
        return 1;
    }
    // Checked before converting, so input with another header leaves the existing output
    // untouched.
    if (!HasTranslationsHeader(text)) {
        Fail(inputPath +
             " is not a translations table: its first line is ID and the 11 languages, comma-separated");
        return 2;
    }
    ProcessCSVFile converter;
    converter.LoadData(text);
    if (!converter.SaveFile(streamingAssetsFolder)) return 1;
    // Counts the rows kept, without the skipped lines.
    lt::Log::info("Wrote " + std::to_string(converter.itemLangList.size()) + " rows to " +
                  (std::filesystem::path(streamingAssetsFolder) / kOutputName).string());
    return 0;
}
