#pragma once

#include "platform/core/Random.h"
#include "platform/headless/HeadlessAppInfo.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHaptics.h"
#include "platform/headless/HeadlessReviewPrompt.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DiskSaveKeeping.h"
#include "platform/services/FileSaveExchange.h"
#include "platform/services/Input.h"
#include "platform/services/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace lt {

// Every service without a window, a sound device or a store: for tests, scripts and
// simulations. Same options, same seed and same inputs give the same run.
class HeadlessPlatform {
public:
    struct Options {
        // none keeps the preferences, and an exported save, in memory
        std::optional<std::filesystem::path> dataFolder;
        std::uint64_t seed = 1;
        SystemLanguage systemLanguage = SystemLanguage::English;
        // The installed assets; when set, its "Localization.csv" is loaded.
        std::filesystem::path assetsFolder;
        std::string packageIdentifier = "com.loneturret.game";
    };

    HeadlessPlatform() : HeadlessPlatform(Options{}) {}
    explicit HeadlessPlatform(const Options& options);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Pointers into this platform: valid while it lives.
    Services services();

    Preferences& prefs() { return prefs_; }
    Localization& localization() { return localization_; }
    HeadlessAudio& audio() { return audio_; }
    Input& input() { return input_; }
    HeadlessHaptics& haptics() { return haptics_; }
    HeadlessReviewPrompt& review() { return review_; }
    HeadlessAppInfo& app() { return app_; }
    Random& random() { return random_; }
    FileSaveExchange& saves() { return saves_; }
    DiskSaveKeeping& keeping() { return keeping_; }
    const Options& options() const { return options_; }

private:
    HeadlessPlatform(const Options& options, const std::optional<DataFolder>& folder);
    static std::optional<DataFolder> folderFor(const Options& options);

    Options options_;
    Preferences prefs_;
    Localization localization_;
    HeadlessAudio audio_;
    Input input_;
    HeadlessHaptics haptics_;
    HeadlessReviewPrompt review_;
    HeadlessAppInfo app_;
    Random random_;
    FileSaveExchange saves_;
    DiskSaveKeeping keeping_;
};

} // namespace lt
