#pragma once

#include "platform/services/RuntimePlatform.h"
#include "platform/services/SystemLanguage.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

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

    // Ends this game at the end of the frame without its quit hooks, so nothing of it is saved
    // any more; the main loop then runs `between` and starts the game afresh from the save, as a
    // launch does. An imported save is put in place this way.
    void restartAfter(std::function<void()> between) { restart_ = std::move(between); }
    bool restartRequested() const { return static_cast<bool>(restart_); }
    // The main loop's side: the work to run between the two games, taken once.
    std::function<void()> takeRestart() { return std::exchange(restart_, nullptr); }

private:
    bool quitRequested_ = false;
    std::function<void()> restart_;
};

} // namespace lt
