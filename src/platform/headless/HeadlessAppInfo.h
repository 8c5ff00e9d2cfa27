#pragma once

#include "platform/services/AppInfo.h"

#include <string>
#include <vector>

namespace lt {

// The application without a device: its facts are settings, and an address to open is
// recorded and logged instead of shown.
class HeadlessAppInfo : public AppInfo {
public:
    struct Settings {
        SystemLanguage systemLanguage = SystemLanguage::English;
        std::string packageIdentifier = "com.loneturret.game";
        std::filesystem::path streamingAssetsFolder;
    };
    HeadlessAppInfo() : HeadlessAppInfo(Settings{}) {}
    explicit HeadlessAppInfo(Settings settings) : settings_(std::move(settings)) {}

    SystemLanguage systemLanguage() const override { return settings_.systemLanguage; }
    RuntimePlatform platform() const override { return RuntimePlatform::Headless; }
    std::string_view packageIdentifier() const override { return settings_.packageIdentifier; }
    const std::filesystem::path& streamingAssetsFolder() const override {
        return settings_.streamingAssetsFolder;
    }
    void openUrl(std::string_view address) override;

    // The newest recentEntriesKept addresses opened, oldest first.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    Settings settings_;
    std::vector<std::string> openedUrls_;
};

} // namespace lt
