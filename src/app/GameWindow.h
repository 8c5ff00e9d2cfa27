#pragma once

#include "platform/sdl/SdlApp.h"

#include <filesystem>
#include <memory>
#include <string>

// Opens the game's window with the shipped sprites and sounds; null, with the reason in
// error, when there is no display or the sprite list is broken.
std::unique_ptr<lt::SdlApp> OpenGameWindow(const std::filesystem::path& assetsFolder, std::string& error,
                                           const lt::SdlWindow::Options& window = {});
