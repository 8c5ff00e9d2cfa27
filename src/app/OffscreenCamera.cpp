/*
 * Points SDL at its offscreen video and dummy audio drivers, opens the ordinary game window on
 * them and keeps that app for captures.
 */
#include "app/OffscreenCamera.h"

#include "app/GameWindow.h"

#include <cstdlib>

std::unique_ptr<OffscreenCamera> OffscreenCamera::open(const std::filesystem::path& assetsFolder,
                                                       std::string& error,
                                                       const lt::SdlWindow::Options& window) {
    // A headless run never opens a real window or sound device, whatever the desktop offers.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both variables must be set before SDL starts, as it picks its drivers then; the 1 overrides
    // values from the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto app = OpenGameWindow(assetsFolder, error, window);
    if (!app) return nullptr;
    return std::unique_ptr<OffscreenCamera>(new OffscreenCamera(std::move(app)));
}

bool OffscreenCamera::capture(const lt::Scene& scene, const std::filesystem::path& file, std::string& error) {
    return app_->captureScreenshot(scene, file, error);
}
