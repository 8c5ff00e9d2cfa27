/*
 * Opens the window and its renderer and answers for the state of both. Opening makes the window
 * first, then a renderer for it, then sets the logical canvas that later drawing is scaled to; if
 * either of the first two fails, the error is filled in and null returned. Density and capture
 * work in output pixels instead of canvas units. A capture reads the frame back from the renderer,
 * so it belongs after the drawing and before the frame is presented.
 */
#include "platform/sdl/SdlWindow.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace lt {

namespace {

// Without a display (the offscreen and dummy drivers) only the software renderer exists.
bool headlessDriver() {
    // SDL gives null while no video driver is initialised, which counts here as having a display.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

RendererPtr createRenderer(SDL_Window* window, bool vsync) {
    // Without a display the frame stays in memory: no GL library is loaded to hold it.
    if (headlessDriver()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!headlessDriver()) {
        // Two-dimensional drawing tests no depth: without a depth buffer a browser neither keeps
        // nor clears one for every frame.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, flags))
            return RendererPtr(accelerated);
    }
    // Reached without a display or when no accelerated renderer could be made. Vsync is not asked
    // for here.
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

constexpr int iconPixels = 64;

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // A quarter of the 720x1280 canvas each way, so the smallest window has the canvas's shape.
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    RendererPtr renderer = createRenderer(window.get(), options.vsync);
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(Camera::canvasWidth),
                             static_cast<int>(Camera::canvasHeight));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Read back from the renderer and not from the options, as the software fallback may run
    // without the vsync that was asked for.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window), std::move(renderer), vsync));
}

// window_ is declared before renderer_, so the renderer is destroyed first, while its window still
// exists.
SdlWindow::SdlWindow(WindowPtr window, RendererPtr renderer, bool vsync)
    : window_(std::move(window)), renderer_(std::move(renderer)), vsync_(vsync) {}

void SdlWindow::setIcon(const std::filesystem::path& svg) {
    SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb");
    SurfacePtr picture(file ? IMG_LoadSizedSVG_RW(file, iconPixels, iconPixels) : nullptr);
    // The SVG loader leaves the stream open, so it is closed here whether or not the picture was
    // read.
    if (file) SDL_RWclose(file);
    if (!picture) {
        Log::warning("window icon " + svg.string() + " cannot be read: " + SDL_GetError());
        return;
    }
    // SDL keeps its own copy of the icon, so the surface may go when this returns.
    SDL_SetWindowIcon(window_.get(), picture.get());
}

bool SdlWindow::fullscreen() const {
    // The desktop flag includes the bit of plain fullscreen, so the test holds for either kind.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::minimized() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

float SdlWindow::pixelDensity() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    // The tighter side decides, as in the letterbox: an output of 1000x1600 gives 1.39 and 1.25,
    // hence 1.25. An output size of 0 would give 0, and 1 is returned in its place.
    float density = std::min(w / Camera::canvasWidth, h / Camera::canvasHeight);
    return density > 0 ? density : 1.0f;
}

// The letterbox is read in output pixels with the canvas scaling off for the read: SDL rounds
// a scaled viewport its own way, and at some window sizes would write a row more than a
// picture sized from the scaled viewport holds.
bool SdlWindow::capturePng(const std::filesystem::path& path, std::string& error) const {
    SDL_Renderer* renderer = renderer_.get();
    SDL_Rect viewport{};
    // Viewport, scale and logical size are all taken while the canvas scaling is on, since
    // switching it off resets them.
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    int outputW = 0, outputH = 0, logicalW = 0, logicalH = 0;
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    // The viewport comes in canvas units, and the scale turns it into output pixels. In an output
    // of 1000x1600 the scale is 1.25 and the canvas 900 wide, so x is 40 and becomes 50.
    const int x = std::clamp(static_cast<int>(std::lround(viewport.x * scaleX)), 0, outputW);
    const int y = std::clamp(static_cast<int>(std::lround(viewport.y * scaleY)), 0, outputH);
    const SDL_Rect area{x, y, std::clamp(static_cast<int>(std::lround(viewport.w * scaleX)), 1, outputW - x),
                        std::clamp(static_cast<int>(std::lround(viewport.h * scaleY)), 1, outputH - y)};
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    const bool read = shot && SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                                   shot->pitch) == 0;
    // Restored before the result is looked at, so a failed read also leaves the canvas scaling in
    // place.
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    if (!read) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.string().c_str()) != 0) {
        error = path.string() + ": cannot be written: " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace lt
