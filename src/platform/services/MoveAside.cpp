/*
 * Claims a numbered name for the damaged file first and moves the journals after it. A failed
 * rename of the file itself therefore ends the attempt with the journals still beside it.
 */
#include "platform/services/MoveAside.h"

#include <string>
#include <system_error>

namespace lt {

namespace {
constexpr int maxAttempts = 1000;
constexpr const char* journalSuffixes[] = {"-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// The link itself is looked at, so a dangling link counts as taken. So does a path whose status
// cannot be read: only a definite "not found" frees a name.
bool taken(const std::filesystem::path& candidate) {
    std::error_code error;
    return std::filesystem::symlink_status(candidate, error).type() != std::filesystem::file_type::not_found;
}
} // namespace

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    for (int n = 1; n <= maxAttempts; ++n) {
        const std::filesystem::path aside = withSuffix(file, ".corrupt-" + std::to_string(n));
        if (taken(aside)) continue;
        std::error_code error;
        // The journals take the new name too, since SQLite looks for them by the database's name.
        std::filesystem::rename(file, aside, error);
        if (error) return std::nullopt;
        for (const char* journal : journalSuffixes) {
            const std::filesystem::path from = withSuffix(file, journal);
            if (!taken(from)) continue;
            std::filesystem::rename(from, withSuffix(aside, journal), error);
            // A journal left behind would be replayed into the fresh file.
            if (error) std::filesystem::remove(from, error);
        }
        return aside;
    }
    return std::nullopt;
}

} // namespace lt
