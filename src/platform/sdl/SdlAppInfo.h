#pragma once

#include "platform/services/AppInfo.h"

#include <optional>
#include <string>

namespace lt {

// The application on a desktop or phone through SDL: the language from the system's
// preferred locales, the platform SDL names, and addresses opened by the system's browser
// or store. Only web and store addresses are handed on.
class SdlAppInfo : public AppInfo {
public:
    struct Settings {
        std::string packageIdentifier = "com.loneturret.game";
        std::filesystem::path streamingAssetsFolder;
        std::optional<SystemLanguage> language; // reported instead of the system's, when set
    };

    explicit SdlAppInfo(Settings settings);

    SystemLanguage systemLanguage() const override { return language_; }
    RuntimePlatform platform() const override;
    std::string_view packageIdentifier() const override { return settings_.packageIdentifier; }
    const std::filesystem::path& streamingAssetsFolder() const override {
        return settings_.streamingAssetsFolder;
    }
    void openUrl(std::string_view address) override;

    static SystemLanguage preferredLanguage();
    static bool openable(std::string_view address);

private:
    Settings settings_;
    SystemLanguage language_;
};

} // namespace lt
