#pragma once

#include <filesystem>
#include <optional>

namespace lt {

// Renames a damaged file to "<file>.corrupt-<n>" with the first n from 1 that is free, together
// with its SQLite journals ("-wal", "-shm"), so a fresh file can take its place and nothing is
// lost. Returns the new name, or nothing when the file could not be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

} // namespace lt
