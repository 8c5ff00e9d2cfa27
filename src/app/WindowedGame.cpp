/*
 * Opens the window and assembles the services a windowed game runs on, then builds the game on
 * them. Open must succeed before StartSession, and changes to the services belong between the two.
 */
#include "app/WindowedGame.h"

#include "app/GameWindow.h"

std::unique_ptr<WindowedGame> WindowedGame::Open(const LaunchOptions& options,
                                                 const std::filesystem::path& assetsFolder,
                                                 lt::HeadlessPlatform& platform, std::string& error) {
    std::unique_ptr<WindowedGame> game(new WindowedGame);
    game->app_ = OpenGameWindow(assetsFolder, error);
    if (!game->app_) return nullptr;
    if (const auto& data = platform.options().dataFolder)
        game->app_->renderer().sprites().keepRastersIn(*data / "sprite-cache");
    game->appInfo_ = std::make_unique<lt::SdlAppInfo>(lt::SdlAppInfo::Settings{
        .streamingAssetsFolder = assetsFolder,
        .language =
            options.language.empty() ? std::nullopt : std::optional(platform.app().systemLanguage())});
    // The launch platform's services are the base, and those the window provides replace theirs.
    // The pointers lead into app_ and appInfo_, which are declared before game_ and so outlive it.
    game->services_ = platform.services();
    game->services_.audio = &game->app_->audio();
    game->services_.haptics = &game->app_->haptics();
    game->services_.review = &game->app_->reviewPrompt();
    game->services_.app = game->appInfo_.get();
    return game;
}

void WindowedGame::StartSession(const GameContent& content, const LaunchOptions& options) {
    game_ = std::make_unique<RunningGame>(content, services_,
                                          GameSession::Options{options.debugKeys, options.adScreen});
}
