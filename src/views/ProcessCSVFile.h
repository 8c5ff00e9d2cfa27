#pragma once

#include "views/LanguageItem.h"

#include <string>
#include <vector>

// Development tool: turns the translators' CSV into the import CSV "Localization.csv" of the
// localisation table. Neither format quotes anything: every line feed ends a line and every comma
// ends a field, so translations must not hold either.
class ProcessCSVFile {
public:
    std::vector<LanguageItem> itemLangList;

    // Replaces itemLangList by the data lines of csvText; the first line is the header and is skipped.
    // EnumID is a line's 0-based position after the header. A line with fewer than 12 fields is skipped
    // with a warning and leaves its EnumID unused, so later rows keep their identifiers' values. The
    // empty piece after a final line feed is the end of the text, not a line. A trailing "\r" is dropped.
    void LoadData(const std::string& csvText);

    // Writes "Localization.csv" into folder, creating the folder when missing. The text goes to a
    // temporary file first and replaces the old file only once complete, so a failed write leaves
    // the earlier file as it was. Returns false, with the reason logged, when any step fails.
    bool SaveFile(const std::string& folder) const;

    // The convert-translations command: reads the translators' CSV at inputPath and writes
    // Localization.csv into streamingAssetsFolder. Returns the exit code: 0 on success, else 1.
    static int RunCommand(const std::string& inputPath, const std::string& streamingAssetsFolder);
};
