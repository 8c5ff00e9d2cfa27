#pragma once

#include "platform/sdl/SdlApp.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lt {
class Scene;
}

// Draws what a window would show, without a display: SDL on its offscreen video driver and
// software renderer. Opened only when a headless run is asked for pictures.
class OffscreenCamera {
public:
    // Null, with the reason in error, when SDL cannot start even offscreen.
    static std::unique_ptr<OffscreenCamera> open(const std::filesystem::path& assetsFolder,
                                                 std::string& error,
                                                 const lt::SdlWindow::Options& window = {});

    bool capture(const lt::Scene& scene, const std::filesystem::path& file, std::string& error);
    // Draws without writing a picture, for checks of what was drawn.
    lt::SdlRenderer& renderer() { return app_->renderer(); }

private:
    explicit OffscreenCamera(std::unique_ptr<lt::SdlApp> app) : app_(std::move(app)) {}
    std::unique_ptr<lt::SdlApp> app_;
};
