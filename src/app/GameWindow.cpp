/*
 * Loads the sprite list and creates the SDL app from it, returning null as soon as either step
 * fails.
 */
#include "app/GameWindow.h"

std::unique_ptr<lt::SdlApp> OpenGameWindow(const std::filesystem::path& assetsFolder, std::string& error,
                                           const lt::SdlWindow::Options& window) {
    auto sprites = lt::SpriteManifest::load(assetsFolder / "sprites" / "manifest.json", error);
    if (!sprites) return nullptr;
    const lt::SpriteManifest::Sprite* icon = sprites->find("app_icon");
    // The path is copied out now because icon points into the list that the next line moves away.
    // Without an app_icon sprite it stays empty and no icon is set.
    const std::filesystem::path iconFile = icon ? icon->file : std::filesystem::path();
    lt::SdlApp::Options options{window, std::move(*sprites), assetsFolder / "sounds"};
    std::unique_ptr<lt::SdlApp> app = lt::SdlApp::create(std::move(options), error);
    if (app && !iconFile.empty()) app->setIconAfterFirstFrame(iconFile);
    return app;
}
