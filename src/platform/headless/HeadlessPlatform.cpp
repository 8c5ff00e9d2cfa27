#include "platform/headless/HeadlessPlatform.h"

#include "platform/services/DataFolder.h"

namespace lt {

HeadlessPlatform::HeadlessPlatform(const Options& options)
    : options_(options), prefs_(prefsFileFor(options)),
      app_(
          HeadlessAppInfo::Settings{options.systemLanguage, options.packageIdentifier, options.assetsFolder}),
      random_(options.seed) {
    if (!options.assetsFolder.empty()) localization_.loadFile(options.assetsFolder / "Localization.csv");
}

// A data folder that cannot be made has been logged; the store then stays in memory.
std::filesystem::path HeadlessPlatform::prefsFileFor(const Options& options) {
    if (!options.dataFolder) return {};
    const auto folder = DataFolder::resolve({options.dataFolder->string(), "", ""});
    return folder ? folder->prefsFile() : std::filesystem::path();
}

Services HeadlessPlatform::services() {
    return {&prefs_, &localization_, &audio_, &input_, &haptics_, &review_, &app_, &random_};
}

} // namespace lt
