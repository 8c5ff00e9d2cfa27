/*
 * Owns the SDL libraries, window, renderer and audio, and drives a scene with them. run() is
 * begin(), then step() until it returns false, then end(); a caller that cannot block may make
 * these calls itself. Each step turns the time passed into whole logic frames, feeds waiting
 * events to the first of them, draws once and waits if the display does not. The state of a run
 * lives in Loop, so step(), end(), setPaused() and setFocused() need a begin() before them.
 */
#include "platform/sdl/SdlApp.h"

#include "platform/core/Scene.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"
#include "platform/ui/UiPointerRouter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lt {

// What one run of the loop keeps between display frames.
struct SdlApp::Loop {
    // Speed shortens the real time of a logic frame: at speed 4 a frame of 1/60 s falls due every
    // 1/240 s, and the limit on frames per step grows fourfold to let them through. Below speed 1
    // the limit stays at maxFramesPerRender. The floor of 1/60 keeps the division away from zero.
    Loop(Scene& scene, SdlWindow& window, SdlAudio& audio, const RunOptions& options)
        : scene(scene), options(options), pointer(scene), events(scene, pointer, &window, &audio),
          speed(std::max(options.speed, 1.0f / 60)),
          clock(scene.time().frameStep() / speed,
                static_cast<int>(std::ceil(maxFramesPerRender * std::max(speed, 1.0f)))),
          last(SDL_GetPerformanceCounter()) {
        events.platformEvents().setListener(options.listener);
        events.setReplaying(static_cast<bool>(options.feed));
    }

    // Members are initialised in the order declared here: events takes the pointer router and
    // clock divides by speed, so both must come after what they use. The scene is held by
    // reference and must outlive the loop.
    Scene& scene;
    RunOptions options;
    UiPointerRouter pointer;
    SdlEvents events;
    float speed;
    FixedStepClock clock;
    Uint64 last;
};

SdlApp::SdlApp() = default;

// Each part needs the one before it: the renderer draws through the window, and the audio uses the
// mixer the libraries started. If the libraries or the window fail, the half-built app is
// destroyed and null returned.
std::unique_ptr<SdlApp> SdlApp::create(Options options, std::string& error) {
    std::unique_ptr<SdlApp> app(new SdlApp);
    app->libraries_ = SdlLibraries::start(error);
    if (!app->libraries_) return nullptr;
    app->window_ = SdlWindow::open(options.window, error);
    if (!app->window_) return nullptr;
    app->renderer_ = std::make_unique<SdlRenderer>(app->window_->renderer(), std::move(options.sprites));
    app->audio_ = std::make_unique<SdlAudio>(options.soundFolder, app->libraries_->mixer());
    return app;
}

// Textures and sounds go before the renderer and the libraries they belong to.
SdlApp::~SdlApp() {
    loop_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
}

void SdlApp::run(Scene& scene) {
    run(scene, RunOptions());
}

void SdlApp::run(Scene& scene, const RunOptions& options) {
    begin(scene, options);
    while (step()) {
    }
    end();
}

void SdlApp::begin(Scene& scene, const RunOptions& options) {
    loop_ = std::make_unique<Loop>(scene, *window_, *audio_, options);
}

// A restart ends the game without its quit hooks: it must not save over what comes next.
void SdlApp::end() {
    const AppInfo* app = loop_->scene.services().app;
    if (!app || !app->restartRequested()) loop_->scene.sendQuit();
    loop_.reset();
}

void SdlApp::setPaused(bool paused) {
    loop_->events.setPaused(paused);
}

void SdlApp::setFocused(bool focused) {
    loop_->events.setFocused(focused);
}

bool SdlApp::step() {
    Loop& loop = *loop_;
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - loop.last) / double(SDL_GetPerformanceFrequency());
    loop.last = now;
    if (loop.events.paused()) {
        waitWhilePaused();
        // Time spent paused is forgotten and the measuring starts afresh, so the game does not run
        // a burst of frames on resuming.
        loop.clock.reset();
        loop.last = SDL_GetPerformanceCounter();
        return !quitAsked(loop.scene, loop.events);
    }
    // Set again on every step, so a change of the scene's frame step takes effect at once.
    loop.clock.setStep(loop.scene.time().frameStep() / loop.speed);
    int frames = loop.clock.advance(elapsed);
    // With no frame due, events stay in SDL's queue until a step that has one.
    if (frames > 0 && !advance(loop.scene, loop.events, frames, loop.options.feed)) return false;
    if (quitAsked(loop.scene, loop.events)) return false;
    // An event handled in advance() may just have paused the game, so this is asked again.
    if (!loop.events.paused()) renderFrame(loop.scene);
    // Rounded down to whole milliseconds: with 12.7 ms to go it sleeps 12, waking early rather
    // than late.
    if (!window_->vsync()) SDL_Delay(static_cast<Uint32>(loop.clock.secondsUntilNextFrame() * 1000));
    return true;
}

// A desktop sleeps until the next event; a page cannot block, and the browser calls a hidden
// page's frames seldom or never, so it only reads what came.
void SdlApp::waitWhilePaused() {
    SDL_Event event;
#ifdef __EMSCRIPTEN__
    while (SDL_PollEvent(&event))
        loop_->events.handle(event);
#else
    if (SDL_WaitEventTimeout(&event, 100)) loop_->events.handle(event);
#endif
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
        // The first frame's input was begun above, before its events were read; beginning it again
        // here would put them in the past.
        if (i > 0 && input) input->beginFrame();
        if (feed && !feed(events.platformEvents())) return false;
        // The feed may itself have asked to quit, and then the scene takes no further step.
        if (quitAsked(scene, events)) break;
        scene.step();
    }
    return !quitAsked(scene, events);
}

bool SdlApp::quitAsked(const Scene& scene, SdlEvents& events) {
    const AppInfo* app = scene.services().app;
    return events.quitRequested() || events.platformEvents().quitRequested() ||
           (app && (app->quitRequested() || app->restartRequested()));
}

void SdlApp::renderFrame(const Scene& scene) {
    renderer_->draw(scene);
    SDL_RenderPresent(window_->renderer());
    // exchange() empties icon_, so the icon is set once, after a frame has been presented.
    if (!icon_.empty()) window_->setIcon(std::exchange(icon_, {}));
}

bool SdlApp::captureScreenshot(const Scene& scene, const std::filesystem::path& path, std::string& error) {
    renderer_->draw(scene);
    // The pixels are read before presenting, since SDL does not promise what the back buffer holds
    // afterwards.
    bool written = window_->capturePng(path, error);
    SDL_RenderPresent(window_->renderer());
    return written;
}

} // namespace lt
