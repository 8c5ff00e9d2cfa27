/*
 * Turns launch options into the headless platform's options, settling save folder, seed and
 * language before the platform is built from them, then hooks the kill switch onto its
 * preferences.
 */
#include "app/LaunchPlatform.h"

#include "app/CommitKillSwitch.h"
#include "app/SystemLanguageChoice.h"
#include "platform/base/Log.h"
#include "platform/services/DataFolder.h"

#include <random>

bool NamedDataFolderUsable(const LaunchOptions& options) {
    return options.dataFolder.empty() || lt::DataFolder::resolve({options.dataFolder, "", ""}).has_value();
}

std::unique_ptr<lt::HeadlessPlatform> MakeLaunchPlatform(const LaunchOptions& options) {
    lt::HeadlessPlatform::Options platform;
    // Without a folder, the log file and the save folder stay unset and the launch goes on.
    if (auto folder = lt::DataFolder::resolve(lt::DataFolder::fromEnvironment(options.dataFolder))) {
        lt::Log::openFile(folder->logFile().string());
        platform.dataFolder = folder->path();
    }
    // A given seed of 0 counts as given.
    platform.seed = options.seed ? *options.seed : std::random_device{}();
    platform.systemLanguage = ChooseSystemLanguage(options.language);
    platform.assetsFolder = options.assetsFolder;
    auto launched = std::make_unique<lt::HeadlessPlatform>(platform);
    InstallCommitKillSwitch(launched->prefs());
    return launched;
}
