#include "platform/services/DataFolder.h"

#include "platform/base/Log.h"

#include <cstdlib>
#include <system_error>

namespace lt {

namespace {
constexpr const char* folderName = "loneturret";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

DataFolder::Sources DataFolder::fromEnvironment(std::string explicitFolder) {
    return {std::move(explicitFolder), environment("XDG_DATA_HOME"), environment("HOME")};
}

// A relative XDG_DATA_HOME is invalid by the XDG rules and is skipped like an unset one.
std::optional<std::filesystem::path> DataFolder::locate(const Sources& sources) {
    if (!sources.explicitFolder.empty()) return std::filesystem::path(sources.explicitFolder);
    const std::filesystem::path xdg(sources.xdgDataHome);
    if (xdg.is_absolute()) return xdg / folderName;
    if (!sources.home.empty()) return std::filesystem::path(sources.home) / ".local" / "share" / folderName;
    return std::nullopt;
}

std::optional<DataFolder> DataFolder::resolve(const Sources& sources) {
    const std::optional<std::filesystem::path> folder = locate(sources);
    if (!folder) {
        Log::error("Data folder: neither --data, XDG_DATA_HOME nor HOME names one");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    std::error_code statError; // a folder below one we may not read cannot even be looked at
    if (!std::filesystem::is_directory(*folder, statError)) {
        if (!error) error = statError;
        Log::error("Data folder: cannot create " + folder->string() +
                   (error ? " (" + error.message() + ")" : ""));
        return std::nullopt;
    }
    return DataFolder(*folder);
}

} // namespace lt
