#pragma once

#include "platform/services/RuntimePlatform.h"
#include "platform/services/SystemLanguage.h"

#include <filesystem>
#include <string_view>

namespace lt {

// What the application knows about itself and its device, and the two things it can ask of
// the platform: open an address, and quit. Quitting only raises a flag; the main loop reads it
// at the end of the frame, so the frame in progress finishes and saves can run.
class AppInfo {
public:
    virtual ~AppInfo() = default;

    virtual SystemLanguage systemLanguage() const = 0;
    virtual RuntimePlatform platform() const = 0;
    std::string_view platformName() const { return runtimePlatformName(platform()); }
    virtual std::string_view packageIdentifier() const = 0;
    // The installed assets folder, read-only content such as "Localization.csv".
    virtual const std::filesystem::path& streamingAssetsFolder() const = 0;

    // Hands an address (a web or store page) to the platform.
    virtual void openUrl(std::string_view address) = 0;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

} // namespace lt
