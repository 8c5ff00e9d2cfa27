/*
 * Takes a launch from its options to an exit code. RunGame starts the content hash, makes the
 * platform and hands over to one of two paths: runHeadless steps the scene in its own loop, while
 * runWindowed lets the SDL app run it. Both start the recording before they start the game and
 * finish it after the last frame, so one recording spans any restarts in between. A ContentError
 * from either path ends up in RunGame, which logs it and returns badContent.
 */
#include "app/GameLauncher.h"

#include "app/ContentHash.h"
#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/LaunchPlatform.h"
#include "app/OffscreenCamera.h"
#include "app/RunningGame.h"
#include "app/SessionRecording.h"
#include "app/WindowedGame.h"
#include "game/ContentError.h"
#include "platform/base/Log.h"
#include "platform/base/Meanwhile.h"

#include <algorithm>
#include <future>
#include <iostream>

namespace {

constexpr int badContent = 2;
constexpr int noDisplay = 2;

// "shot.png" at frame 120 of a list becomes "shot-120.png"; a single picture keeps the name.
std::filesystem::path screenshotFile(const LaunchOptions& options, int64_t frame) {
    if (options.screenshotFrames.empty()) return options.screenshot;
    std::filesystem::path file(options.screenshot);
    return file.parent_path() /
           (file.stem().string() + "-" + std::to_string(frame) + file.extension().string());
}

// Without a frame list the only picture is of the last frame, so a run without a frame limit
// (frames is -1) takes none.
bool wantsScreenshot(const LaunchOptions& options, int64_t frame, bool last) {
    if (options.screenshot.empty()) return false;
    if (options.screenshotFrames.empty()) return last;
    return std::find(options.screenshotFrames.begin(), options.screenshotFrames.end(), frame) !=
           options.screenshotFrames.end();
}

int runHeadless(const LaunchOptions& options, const GameContent& content, lt::HeadlessPlatform& platform,
                std::shared_future<std::string> contentHash) {
    std::unique_ptr<OffscreenCamera> camera;
    std::string error;
    // The camera is opened only when a picture is wanted and otherwise stays null, which the loop
    // checks. If it cannot open, the launch ends before any frame has run.
    if (!options.screenshot.empty() && !(camera = OffscreenCamera::open(options.assetsFolder, error))) {
        lt::Log::error("screenshots need SDL's offscreen driver: " + error);
        return noDisplay;
    }
    auto recording = SessionRecording::Start(options, platform, platform.app(), contentHash);
    RunningGame game(content, platform.services(), {options.debugKeys, options.adScreen});
    // A negative count runs until something asks to quit; zero runs no frame but still sends the
    // quit and finishes the recording.
    for (int64_t frame = 1; options.frames < 0 || frame <= options.frames; ++frame) {
        platform.input().beginFrame();
        game.session().scene().step();
        // Taken after the step, so the picture for frame 120 shows the scene after 120 steps. A
        // failed capture is logged and the run goes on.
        if (camera && wantsScreenshot(options, frame, frame == options.frames) &&
            !camera->capture(game.session().scene(), screenshotFile(options, frame), error))
            lt::Log::error("screenshot failed: " + error);
        // Comes after the picture, which therefore still shows the session that asked for the
        // restart. A restart can replace the session, so the loop asks game.session() for it each
        // time instead of keeping a reference.
        game.RestartIfAsked();
        if (platform.app().quitRequested()) break;
    }
    game.session().scene().sendQuit();
    if (recording) recording->Finish(game.session(), true);
    return 0;
}

// In a window a person plays, so every ad opens the test-ad screen for them to answer.
int runWindowed(LaunchOptions options, std::future<GameContent>& loading, lt::HeadlessPlatform& platform,
                std::shared_future<std::string> contentHash) {
    options.adScreen = true;
    std::string error;
    auto game = WindowedGame::Open(options, options.assetsFolder, platform, error);
    // If loading failed, get() throws the loader's ContentError again here, and it passes on to
    // RunGame.
    const GameContent content = loading.get(); // broken content is told before a missing display
    if (!game) {
        std::cerr << "No display to open the game's window on (" << error << ").\n"
                  << "Run it headless instead, for example: loneturret --headless --frames 600\n";
        return noDisplay;
    }
    auto recording = SessionRecording::Start(options, platform, game->appInfo(), contentHash);
    game->StartSession(content, options);
    lt::SdlApp::RunOptions run;
    run.listener = recording ? &recording->recorder() : nullptr;
    // Each pass runs one session to its end. After a restart the loop goes round with the new
    // session's scene, in the same window and with the same listener.
    do
        game->app().run(game->session().scene(), run);
    while (game->RestartIfAsked());
    if (recording) recording->Finish(game->session(), true);
    return 0;
}

} // namespace

int RunGame(const LaunchOptions& options) {
    if (!NamedDataFolderUsable(options)) return badContent;
    // The replay's content hash reads every content file: begun now, it goes on beside the
    // start, and the replay's first line waits for it, not the first frame.
    std::shared_future<std::string> contentHash =
        std::async(lt::meanwhile, ContentHash, std::filesystem::path(options.assetsFolder)).share();
    // Made outside the try block, so it outlives the game built on its services, even when a
    // ContentError unwinds that game.
    auto platform = MakeLaunchPlatform(options);
    try {
        // The loaded content is a temporary that lives until runHeadless returns, so the reference
        // it takes holds for the whole run.
        if (options.headless)
            return runHeadless(options, GameContent::Load(options.assetsFolder), *platform, contentHash);
        // Read meanwhile, while the window opens.
        std::future<GameContent> loading =
            std::async(lt::meanwhile, GameContent::Load, std::filesystem::path(options.assetsFolder));
        return runWindowed(options, loading, *platform, contentHash);
    } catch (const ContentError& e) {
        lt::Log::error(e.what());
        return badContent;
    }
}
