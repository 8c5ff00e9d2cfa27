#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lt {

// Where saves and the log live. An explicit folder (--data DIR) wins; otherwise
// "<XDG_DATA_HOME or ~/.local/share>/loneturret". The folder is created on resolving. Paths are
// only ever handed to the file system, never to a shell.
class DataFolder {
public:
    struct Sources {
        std::string explicitFolder; // from the command line; empty when not given
        std::string xdgDataHome;    // $XDG_DATA_HOME
        std::string home;           // $HOME
    };
    static Sources fromEnvironment(std::string explicitFolder = {});

    // The folder, created if missing; nothing (and one log line) when none can be found or made.
    static std::optional<DataFolder> resolve(const Sources& sources);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path prefsFile() const { return path_ / "prefs.db"; }
    std::filesystem::path logFile() const { return path_ / "loneturret.log"; }

private:
    explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    static std::optional<std::filesystem::path> locate(const Sources& sources);

    std::filesystem::path path_;
};

} // namespace lt
