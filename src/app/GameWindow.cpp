#include "app/GameWindow.h"

std::unique_ptr<lt::SdlApp> OpenGameWindow(const std::filesystem::path& assetsFolder, std::string& error) {
    auto sprites = lt::SpriteManifest::load(assetsFolder / "sprites" / "manifest.json", error);
    if (!sprites) return nullptr;
    lt::SdlApp::Options options{lt::SdlWindow::Options(), std::move(*sprites), assetsFolder / "sounds"};
    return lt::SdlApp::create(std::move(options), error);
}
