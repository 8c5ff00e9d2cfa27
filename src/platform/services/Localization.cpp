/*
 * Loads a comma-separated table of texts and answers lookups by identifier in the chosen language.
 * A load clears the old table, checks the header, reads the rows and then picks the language's
 * column; rowOf_ maps each identifier to its index in rows_. The language name survives a load, so
 * it can be set before or after one. A lookup that finds no text returns the identifier and logs
 * the gap. Returned views point into this object's storage, so they must not be kept across
 * another load.
 */
#include "platform/services/Localization.h"

#include "platform/base/Log.h"

#include <fstream>
#include <iterator>

namespace lt {

namespace {
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t leadingFields = 2; // ID, EnumID

// Splits at every comma, keeping empty fields.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    // "a,,b" gives "a", "" and "b", and an empty line gives one empty field. Quotes have no
    // special meaning.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma the count is far too large, and substr cuts it to the rest of
        // the line.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The next line without its terminator ("\n" or "\r\n"); advances past it.
std::string_view nextLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a newline leaves nothing to read; a newline at the very end adds no
    // extra line.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}
} // namespace

bool Localization::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        clear();
        Log::error("Localization: cannot read " + file.string() + "; no texts are loaded");
        return false;
    }
    const std::string csv{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return loadText(csv, file.string());
}

bool Localization::loadText(std::string_view csv, std::string_view source) {
    clear();
    // Left in place, the mark would make the header comparison fail.
    if (csv.starts_with(byteOrderMark)) csv.remove_prefix(byteOrderMark.size());
    std::string_view rest = csv;
    if (!readHeader(nextLine(rest), source)) return false;
    for (std::size_t lineNumber = 2; !rest.empty(); ++lineNumber)
        readRow(nextLine(rest), lineNumber, source);
    // Sized once all rows are in, because untranslated indexes it by row.
    reportedRows_.assign(rows_.size(), false);
    selectColumn();
    return true;
}

// language_ is left alone, so that selectColumn can find the same language in the next table.
void Localization::clear() {
    languages_.clear();
    rows_.clear();
    rowOf_.clear();
    reportedRows_.clear();
    missingIds_.clear();
    column_ = -1;
}

bool Localization::readHeader(std::string_view line, std::string_view source) {
    // The match is exact, so a renamed, reordered or additional column rejects the whole file.
    if (line != header) {
        Log::error("Localization: " + std::string(source) + " does not begin with the line \"" +
                   std::string(header) + "\"; no texts are loaded");
        return false;
    }
    const std::vector<std::string_view> fields = fieldsOf(line);
    languages_.assign(fields.begin() + leadingFields, fields.end());
    return true;
}

void Localization::readRow(std::string_view line, std::size_t lineNumber, std::string_view source) {
    if (line.empty()) return;
    const std::string where = std::string(source) + ":" + std::to_string(lineNumber) + ": ";
    const std::vector<std::string_view> fields = fieldsOf(line);
    // With three languages a row needs five fields; one comma inside a text makes it six.
    const std::size_t expected = leadingFields + languages_.size();
    if (fields.size() != expected) {
        // A comma inside a text shifts every later column, so none of the row can be trusted.
        Log::warning("Localization: " + where + "expected " + std::to_string(expected) + " fields, found " +
                     std::to_string(fields.size()) + "; row skipped");
        return;
    }
    if (fields[0].empty()) {
        Log::warning("Localization: " + where + "no identifier; row skipped");
        return;
    }
    // rows_.size() is the index this row is about to get, so nothing may skip the row between here
    // and the push_back. For a repeated identifier emplace changes nothing and the first row
    // stays.
    if (!rowOf_.emplace(std::string(fields[0]), rows_.size()).second) {
        Log::warning("Localization: " + where + "identifier " + std::string(fields[0]) +
                     " repeats an earlier one; row skipped");
        return;
    }
    rows_.push_back({std::string(fields[0]), {fields.begin() + leadingFields, fields.end()}});
}

bool Localization::setLanguage(std::string_view name) {
    // Kept even when the table lacks it, so a later load can still select it.
    language_ = name;
    selectColumn();
    if (column_ >= 0) return true;
    Log::warning("Localization: the table has no language " + language_ + "; texts show their identifiers");
    return false;
}

void Localization::selectColumn() {
    column_ = -1;
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (!equalsIgnoringAsciiCase(languages_[i], language_)) continue;
        // Takes over the table's spelling: a request for "german" becomes "German" if the table
        // writes it so.
        language_ = languages_[i];
        column_ = static_cast<int>(i);
        return;
    }
}

std::string_view Localization::languageAt(int index) const {
    if (index < 0 || index >= languageCount()) return {};
    return languages_[static_cast<std::size_t>(index)];
}

std::string_view Localization::text(std::string_view id) const {
    const auto found = rowOf_.find(id);
    // An unknown identifier is dealt with before the column, so it is reported even while no
    // language is selected.
    if (found == rowOf_.end()) return missing(id);
    if (column_ < 0) return rows_[found->second].id; // already reported once for the language
    const std::string& translated = rows_[found->second].texts[static_cast<std::size_t>(column_)];
    return translated.empty() ? untranslated(found->second) : translated;
}

std::string_view Localization::missing(std::string_view id) const {
    const auto known = missingIds_.find(id);
    if (known != missingIds_.end()) return *known;
    Log::warning("Localization: no text identifier " + std::string(id));
    // Stored so that each identifier is logged once per load, and so that the returned view refers
    // to this copy and not to the caller's string.
    return *missingIds_.emplace(id).first;
}

std::string_view Localization::untranslated(std::size_t row) const {
    // The flag belongs to the row, not to the language: after one warning the row stays quiet
    // until the next load.
    if (!reportedRows_[row]) {
        reportedRows_[row] = true;
        Log::warning("Localization: " + rows_[row].id + " has no " + language_ + " text");
    }
    return rows_[row].id;
}

} // namespace lt
