#pragma once

#include "platform/services/AsciiCase.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lt {

// The translation table, loaded from the import CSV "Localization.csv": a header naming the
// languages, then one row per text identifier. Fields are split at every comma (no quoting).
// Identifiers match ignoring ASCII case. A text that cannot be found is logged once per
// identifier and shows as the identifier's name, so a screen is never blank and never crashes.
class Localization {
public:
    static constexpr std::string_view header =
        "ID,EnumID,Dutch,English,French,German,Japanese,Korean,Norwegian,"
        "Portuguese,Spanish,Vietnamese,ChineseTraditional";

    // Replaces the table. A missing file or a wrong header leaves it empty and returns false;
    // a damaged row is logged and skipped. The current language is kept by name.
    bool loadFile(const std::filesystem::path& file);
    bool loadText(std::string_view csv, std::string_view source = "text");

    // The text in the current language. When the identifier is unknown, or its text in this
    // language is empty, its name (as first asked for) instead. Valid until the next load.
    std::string_view text(std::string_view id) const;
    std::size_t identifierCount() const { return rows_.size(); }

    // Any name may be set; one the table does not hold is kept (texts then show identifiers)
    // and false is returned. Names match ignoring case and take the table's spelling.
    bool setLanguage(std::string_view name);
    std::string_view language() const { return language_; }
    int languageCount() const { return static_cast<int>(languages_.size()); }
    // The language at a position of the table's header; empty outside the table.
    std::string_view languageAt(int index) const;

private:
    struct Row {
        std::string id;
        std::vector<std::string> texts; // one per language, in header order
    };
    void clear();
    bool readHeader(std::string_view line, std::string_view source);
    void readRow(std::string_view line, std::size_t lineNumber, std::string_view source);
    void selectColumn();
    std::string_view missing(std::string_view id) const;
    std::string_view untranslated(std::size_t row) const;

    std::vector<std::string> languages_;
    std::vector<Row> rows_;
    std::unordered_map<std::string, std::size_t, AsciiCaseHash, AsciiCaseEqual> rowOf_;
    std::string language_ = "English";
    int column_ = -1; // the current language's position, or -1 when the table lacks it

    // What has been reported, so each identifier is logged once.
    mutable std::vector<bool> reportedRows_;
    mutable std::unordered_set<std::string, AsciiCaseHash, AsciiCaseEqual> missingIds_;
};

} // namespace lt
