#pragma once

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/LaunchOptions.h"
#include "app/RunningGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAppInfo.h"

#include <memory>
#include <string>

// The game in a window: the SDL application, its sound, haptics, review prompt and
// application information over the launch platform's services, and then the game's session
// on them. The desktop runs its loop; a page steps it once a display frame.
class WindowedGame {
public:
    // Null, with the reason in error, when no window can be opened. Only the content's files are
    // read here, so the content itself may still be loading.
    static std::unique_ptr<WindowedGame> Open(const LaunchOptions& options,
                                              const std::filesystem::path& assetsFolder,
                                              lt::HeadlessPlatform& platform, std::string& error);
    // The services the game will be built on; a page puts its own in place before StartSession.
    lt::Services& services() { return services_; }
    // Builds the game on the window's services.
    void StartSession(const GameContent& content, const LaunchOptions& options);
    // After the loop ended: true when the game asked to restart and the new one now runs.
    bool RestartIfAsked() { return game_->RestartIfAsked(); }

    lt::SdlApp& app() { return *app_; }
    const lt::SdlAppInfo& appInfo() const { return *appInfo_; }
    GameSession& session() { return game_->session(); }

private:
    WindowedGame() = default;

    std::unique_ptr<lt::SdlApp> app_;
    std::unique_ptr<lt::SdlAppInfo> appInfo_;
    lt::Services services_;
    std::unique_ptr<RunningGame> game_;
};
