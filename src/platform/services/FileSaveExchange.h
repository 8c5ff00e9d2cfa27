#pragma once

#include "platform/services/SaveExchange.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lt {

// The desktop's exchange: the export is the file "loneturret-save.txt" in the data folder, and
// Import reads that same file, so a save copied there from another machine is taken in. A file
// dropped on the window is handed in by the window. Without a data folder (tests, an unusable
// folder) the last export is kept in memory and Import hands that back.
class FileSaveExchange : public SaveExchange {
public:
    static constexpr const char* fileName = "loneturret-save.txt";

    explicit FileSaveExchange(std::optional<std::filesystem::path> folder = std::nullopt)
        : folder_(std::move(folder)) {}

    bool offer(std::string_view text) override;
    void request() override;

    // Where the export goes and Import looks; nothing when kept in memory.
    std::optional<std::filesystem::path> file() const;

private:
    std::optional<std::filesystem::path> folder_;
    std::optional<std::string> kept_;
};

} // namespace lt
