#include "platform/sdl/SdlApp.h"

#include "platform/core/Scene.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"
#include "platform/ui/UiPointerRouter.h"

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
    UiPointerRouter pointer(scene);
    SdlEvents events(scene, pointer, window_.get(), audio_.get());
    FixedStepClock clock(scene.time().frameStep(), maxFramesPerRender);
    Uint64 last = SDL_GetPerformanceCounter();
    while (iterate(scene, events, clock, last)) {
    }
    scene.sendQuit();
}

bool SdlApp::iterate(Scene& scene, SdlEvents& events, FixedStepClock& clock, Uint64& last) {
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
    clock.setStep(scene.time().frameStep());
    int frames = clock.advance(elapsed);
    if (frames > 0) stepFrames(scene, events, frames);
    if (quitAsked(scene, events)) return false;
    if (!events.paused()) renderFrame(scene);
    if (!window_->vsync()) SDL_Delay(static_cast<Uint32>(clock.secondsUntilNextFrame() * 1000));
    return true;
}

// Events belong to the first frame; the later ones of the batch see no repeated press.
void SdlApp::stepFrames(Scene& scene, SdlEvents& events, int frames) {
    Input* input = scene.services().input;
    if (input) input->beginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        events.handle(event);
    for (int i = 0; i < frames && !events.paused() && !quitAsked(scene, events); ++i) {
        if (i > 0 && input) input->beginFrame();
        scene.step();
    }
}

bool SdlApp::quitAsked(const Scene& scene, const SdlEvents& events) {
    const AppInfo* app = scene.services().app;
    return events.quitRequested() || (app && app->quitRequested());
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
