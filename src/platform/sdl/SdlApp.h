#pragma once

#include "platform/render/SpriteManifest.h"
#include "platform/sdl/FixedStepClock.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlReviewPrompt.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/PlatformEvents.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace lt {

class Scene;
class SdlEvents;

// The windowed application: SDL, the window, the renderer and the SDL services. Create it
// first, build the scene with its services, then run the scene until the window closes.
//
// The loop: logic advances in fixed frames of the scene's frame step (1/60 s) of real
// time, at most maxFramesPerRender of them per drawn frame; events are handed out just
// before the first of them; every display refresh draws one frame (vsync paces it, or a
// short sleep where there is none). While minimised nothing runs and no time is owed.
class SdlApp {
public:
    static constexpr int maxFramesPerRender = 5;

    struct Options {
        SdlWindow::Options window;
        SpriteManifest sprites;
        std::filesystem::path soundFolder; // assets/sounds
    };

    // Starts SDL and opens the window; null with the reason in error when there is no display.
    static std::unique_ptr<SdlApp> create(Options options, std::string& error);
    ~SdlApp();

    SdlWindow& window() { return *window_; }
    SdlRenderer& renderer() { return *renderer_; }
    SdlAudio& audio() { return *audio_; }
    SdlHaptics& haptics() { return haptics_; }
    SdlReviewPrompt& reviewPrompt() { return reviewPrompt_; }

    struct RunOptions {
        PlatformEvents::Listener* listener = nullptr; // hears every event the game gets
        float speed = 1;                              // logic frames per frame of real time
        // A replay: called before every logic frame to hand the game its recorded events; false
        // when the recording is over. The player's own input is then not passed on.
        std::function<bool(PlatformEvents&)> feed;
    };

    // Runs until the window is closed, the system ends the application, the game asks to
    // quit (AppInfo::quit) or the feed is over; the scene's quit hooks have run when it returns.
    // A restart the game asked for (AppInfo::restartAfter) returns too, without the quit hooks.
    void run(Scene& scene, const RunOptions& options);
    void run(Scene& scene);
    // The loop in pieces, for a browser, which calls a page once a display frame and lets no
    // page loop by itself: begin with the scene, step while it returns true, then end, which
    // runs the scene's quit hooks.
    void begin(Scene& scene, const RunOptions& options);
    bool step();
    void end();
    // The application went to the background or came back, or lost or regained the focus,
    // told by the page itself rather than through SDL's queue: a hidden page runs no frame that
    // would read the queue. Only between begin and end.
    void setPaused(bool paused);
    void setFocused(bool focused);
    // One turn of the loop's logic: the window's events, then up to `frames` logic frames.
    // False once the session should end.
    bool advance(Scene& scene, SdlEvents& events, int frames,
                 const std::function<bool(PlatformEvents&)>& feed = {});
    // Draws the scene and shows it.
    void renderFrame(const Scene& scene);
    // The window's icon, from an SVG file, is read once the first frame is shown: it takes a
    // millisecond to rasterise, and nothing on screen waits for it.
    void setIconAfterFirstFrame(std::filesystem::path svg) { icon_ = std::move(svg); }
    // Draws the scene and writes what the window would show as a PNG.
    bool captureScreenshot(const Scene& scene, const std::filesystem::path& path, std::string& error);

private:
    struct Loop;
    SdlApp();
    void waitWhilePaused();
    static bool quitAsked(const Scene& scene, SdlEvents& events);

    std::unique_ptr<SdlLibraries> libraries_;
    std::unique_ptr<SdlWindow> window_;
    std::filesystem::path icon_; // still to be set
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    SdlHaptics haptics_;
    SdlReviewPrompt reviewPrompt_;
    std::unique_ptr<Loop> loop_;
};

} // namespace lt
