#pragma once

#include "platform/sdl/SdlHandles.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lt {

// The game's portrait window and its renderer. Drawing happens on the 720x1280 logical
// canvas, letterboxed into whatever size the window has; the renderer's output runs at the
// screen's full pixel density, so sprites rasterised for it stay sharp on high-DPI screens.
class SdlWindow {
public:
    struct Options {
        std::string title = "Lone Turret";
        int width = 450; // window size in screen coordinates
        int height = 800;
        bool vsync = true;
    };

    static std::unique_ptr<SdlWindow> open(const Options& options, std::string& error);

    // The picture of the title bar and the task switcher, from an SVG file. One that cannot be
    // read is logged and leaves the system's own; the game runs on.
    void setIcon(const std::filesystem::path& svg);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool vsync() const { return vsync_; }
    bool fullscreen() const;
    void toggleFullscreen();
    bool minimized() const;
    // Output pixels per canvas pixel inside the letterbox.
    float pixelDensity() const;
    // Writes the frame drawn so far (the letterboxed canvas at output resolution) as a PNG.
    bool capturePng(const std::filesystem::path& path, std::string& error) const;

private:
    SdlWindow(WindowPtr window, RendererPtr renderer, bool vsync);

    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_;
};

} // namespace lt
