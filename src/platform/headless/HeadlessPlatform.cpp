/*
 * Builds the services as members and hands out pointers to them. The public constructor resolves
 * the data folder once and delegates, so preferences and saves are set up from the same result.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/services/DataFolder.h"

namespace lt {

HeadlessPlatform::HeadlessPlatform(const Options& options) : HeadlessPlatform(options, folderFor(options)) {}

// Without a folder, preferences get an empty path and saves get nullopt.
HeadlessPlatform::HeadlessPlatform(const Options& options, const std::optional<DataFolder>& folder)
    : options_(options), prefs_(folder ? folder->prefsFile() : std::filesystem::path()),
      app_(
          HeadlessAppInfo::Settings{options.systemLanguage, options.packageIdentifier, options.assetsFolder}),
      random_(options.seed), saves_(folder ? std::optional(folder->path()) : std::nullopt) {
    // An empty assets folder skips the load and leaves the table as constructed.
    if (!options.assetsFolder.empty()) localization_.loadFile(options.assetsFolder / "Localization.csv");
}

// A data folder that cannot be made has been logged; the store then stays in memory.
std::optional<DataFolder> HeadlessPlatform::folderFor(const Options& options) {
    if (!options.dataFolder) return std::nullopt;
    return DataFolder::resolve({options.dataFolder->string(), "", ""});
}

Services HeadlessPlatform::services() {
    return {&prefs_,  &localization_, &audio_,  &input_, &haptics_,
            &review_, &app_,          &random_, &saves_, &keeping_};
}

} // namespace lt
