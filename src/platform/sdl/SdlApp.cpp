#include "platform/sdl/SdlApp.h"

#include "platform/core/Scene.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"
#include "platform/ui/UiPointerRouter.h"

#include <algorithm>
#include <cmath>

namespace lt {

std::unique_ptr<SdlApp> SdlApp::create(Options options, std::string& error) {
    std::unique_ptr<SdlApp> app(new SdlApp);
    app->libraries_ = SdlLibraries::start(error);
    if (!app->libraries_) return nullptr;
    app->window_ = SdlWindow::open(options.window, error);
    if (!app->window_) return nullptr;
    app->renderer_ = std::make_unique<SdlRenderer>(app->window_->renderer(), std::move(options.sprites));
    app->audio_ = std::make_unique<SdlAudio>(options.soundFolder, app->libraries_->soundOpen());
    return app;
}

// Textures and sounds go before the renderer and the libraries they belong to.
SdlApp::~SdlApp() {
    audio_.reset();
    renderer_.reset();
    window_.reset();
}

void SdlApp::run(Scene& scene) {
    run(scene, RunOptions());
}

void SdlApp::run(Scene& scene, const RunOptions& options) {
    UiPointerRouter pointer(scene);
    SdlEvents events(scene, pointer, window_.get(), audio_.get());
    events.platformEvents().setListener(options.listener);
    events.setReplaying(static_cast<bool>(options.feed));
    const float speed = std::max(options.speed, 1.0f / 60);
    FixedStepClock clock(scene.time().frameStep() / speed,
                         static_cast<int>(std::ceil(maxFramesPerRender * std::max(speed, 1.0f))));
    Uint64 last = SDL_GetPerformanceCounter();
    while (iterate(scene, events, clock, last, options)) {
    }
    scene.sendQuit();
}

bool SdlApp::iterate(Scene& scene, SdlEvents& events, FixedStepClock& clock, Uint64& last,
                     const RunOptions& options) {
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - last) / double(SDL_GetPerformanceFrequency());
    last = now;
    if (events.paused()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100)) events.handle(event);
        clock.reset();
        last = SDL_GetPerformanceCounter();
        return !quitAsked(scene, events);
    }
    clock.setStep(scene.time().frameStep() / std::max(options.speed, 1.0f / 60));
    int frames = clock.advance(elapsed);
    if (frames > 0 && !advance(scene, events, frames, options.feed)) return false;
    if (quitAsked(scene, events)) return false;
    if (!events.paused()) renderFrame(scene);
    if (!window_->vsync()) SDL_Delay(static_cast<Uint32>(clock.secondsUntilNextFrame() * 1000));
    return true;
}

// Events belong to the first frame; the later ones of the batch see no repeated press.
bool SdlApp::advance(Scene& scene, SdlEvents& events, int frames,
                     const std::function<bool(PlatformEvents&)>& feed) {
    Input* input = scene.services().input;
    if (input) input->beginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        events.handle(event);
    for (int i = 0; i < frames && !events.paused() && !quitAsked(scene, events); ++i) {
        if (i > 0 && input) input->beginFrame();
        if (feed && !feed(events.platformEvents())) return false;
        if (quitAsked(scene, events)) break;
        scene.step();
    }
    return !quitAsked(scene, events);
}

bool SdlApp::quitAsked(const Scene& scene, SdlEvents& events) {
    const AppInfo* app = scene.services().app;
    return events.quitRequested() || events.platformEvents().quitRequested() || (app && app->quitRequested());
}

void SdlApp::renderFrame(const Scene& scene) {
    renderer_->draw(scene);
    SDL_RenderPresent(window_->renderer());
}

bool SdlApp::captureScreenshot(const Scene& scene, const std::filesystem::path& path, std::string& error) {
    renderer_->draw(scene);
    bool written = window_->capturePng(path, error);
    SDL_RenderPresent(window_->renderer());
    return written;
}

} // namespace lt
