/*
 * Rebuilds the conditions of a recorded session, feeds its inputs back at the frames they came
 * before, and compares the final dump with the recorded one. RunReplay reads the file and checks
 * the content hash before loading any content, then hands over to the headless or the windowed
 * player. Both build a platform from the recorded start, drive a ReplayFeed by the scene's frame
 * count and, unless a script takes over, end in Verdict, whose result is the exit code. A
 * ContentError thrown on the way becomes a message and exit code 2.
 */
#include "app/ReplayCommand.h"

#include "app/ContentHash.h"
#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/GameStateDump.h"
#include "app/GameWindow.h"
#include "app/ReplayFeed.h"
#include "app/ReplayFile.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSession.h"
#include "game/ContentError.h"

#include <fstream>
#include <iostream>

namespace {

constexpr int diverged = 1;
// Shares its value with diverged, so a caller tells the two apart by the text on errors.
constexpr int noWindow = 1;
constexpr int badInput = 2;

// The platform the recorded session started on: its seed, its system language, its save,
// kept in memory so that playing never touches the player's own save.
std::unique_ptr<lt::HeadlessPlatform> PlatformOf(const ReplayFile::Start& start,
                                                 const std::filesystem::path& assetsFolder) {
    lt::HeadlessPlatform::Options options;
    options.seed = start.seed;
    options.systemLanguage = lt::parseSystemLanguage(start.language);
    options.assetsFolder = assetsFolder;
    auto platform = std::make_unique<lt::HeadlessPlatform>(options);
    // Values are stored as doubles, so isFloat picks the type each goes back to: 3 with isFloat
    // false becomes the int 3, 0.5 with it true the float 0.5.
    for (const auto& entry : start.save) {
        if (entry.isFloat)
            platform->prefs().setFloat(entry.key, static_cast<float>(entry.value));
        else
            platform->prefs().setInt(entry.key, static_cast<int>(entry.value));
    }
    return platform;
}

ReplayFile ReadReplay(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(file.string(), "", "", "cannot be read");
    return ReplayFile::Read(in, file.string());
}

// False, having said why, when the replay must not be played on this content.
bool SameContent(const ReplayRequest& request, const ReplayFile& replay, std::ostream& errors) {
    const std::string installed = ContentHash(request.assetsFolder);
    if (installed == replay.start.contentHash) return true;
    errors << request.file.string() << " was recorded with other content (content hash "
           << replay.start.contentHash << ", installed " << installed << ")";
    // The sentence begun above has no line end yet; each branch has to finish it.
    if (!request.force) {
        errors << "; --force plays it anyway, though it may diverge\n";
        return false;
    }
    errors << "; played anyway, it may diverge from what was recorded\n";
    return true;
}

int Verdict(const ReplayFile& replay, const ReplayFeed& feed, const nlohmann::json& dump, std::ostream& out,
            std::ostream& errors) {
    out << dump.dump() << '\n';
    // Without a comparable end there is nothing to judge. With a recorded end at frame 500, an
    // `until` of 300 returns 0 whatever the dump holds, while 500 or more goes on to the
    // comparison. That is made on JSON values, so member order and spacing do not count.
    if (feed.StopsEarly() || !replay.end || replay.end->dump == dump) return 0;
    errors << "the replay ended otherwise than the recorded session did\n";
    return diverged;
}

int PlayHeadless(const ReplayRequest& request, const ReplayFile& replay, const GameContent& content,
                 std::ostream& out, std::ostream& errors) {
    LaunchOptions launch;
    launch.assetsFolder = request.assetsFolder.string();
    launch.debugKeys = replay.start.debugKeys;
    launch.adScreen = replay.start.adScreen;
    ScriptSession session(PlatformOf(replay.start, request.assetsFolder), launch, content);
    ReplayFeed feed(replay, request.until, [&](const ReplayFile::AdsBehaviour& ads) {
        session.game().ads().SetBehaviour(ads.fill, ads.show);
    });
    lt::Scene& scene = session.game().scene();
    // The order matters: clear the old input, deliver what came before this frame, then run it.
    // With a last frame of 3, frames 0, 1 and 2 are stepped; the next pass delivers the inputs of
    // frame 3 and leaves without a step.
    for (;;) {
        session.platform().input().beginFrame();
        if (!feed.Feed(session.events(), scene.time().frameCount) || session.platform().app().quitRequested())
            break;
        scene.step();
    }
    // The script goes on from the state the replay left, and its result becomes the exit code: the
    // recorded quit is not sent and no dump is compared.
    if (!request.script.empty()) {
        std::ifstream file(request.script);
        if (request.script != "-" && !file) {
            errors << "cannot read the script " << request.script << '\n';
            return badInput;
        }
        return ScriptRunner(session, out, errors).Run(request.script == "-" ? std::cin : file);
    }
    // The quit must go out before the dump is taken. The end line says whether the hooks ran;
    // without one, a quit among the events decides. A stop at `until` lies before that point and
    // sends none.
    if (!feed.StopsEarly() && (replay.end ? replay.end->quit : session.events().quitRequested()))
        scene.sendQuit();
    return Verdict(replay, feed, DumpGameState(session.game()), out, errors);
}

int PlayInWindow(const ReplayRequest& request, const ReplayFile& replay, const GameContent& content,
                 std::ostream& out, std::ostream& errors) {
    std::string error;
    auto app = OpenGameWindow(request.assetsFolder, error);
    if (!app) {
        errors << "No display to show the replay on (" << error << "); without --window it plays headless.\n";
        return noWindow;
    }
    auto platform = PlatformOf(replay.start, request.assetsFolder);
    // Seed, language and save stay those of the recording; just sound, haptics and the review
    // prompt come from the window. The pointers lead into app, which is declared before the
    // session and so outlives it.
    lt::Services services = platform->services();
    services.audio = &app->audio();
    services.haptics = &app->haptics();
    services.review = &app->reviewPrompt();
    GameSession session(content, services, {replay.start.debugKeys, replay.start.adScreen});
    ReplayFeed feed(replay, request.until, [&](const ReplayFile::AdsBehaviour& ads) {
        session.ads().SetBehaviour(ads.fill, ads.show);
    });
    lt::Scene& scene = session.scene();
    lt::SdlApp::RunOptions run;
    run.speed = request.speed;
    run.feed = [&](lt::PlatformEvents& events) { return feed.Feed(events, scene.time().frameCount); };
    app->run(scene, run);
    return Verdict(replay, feed, DumpGameState(session), out, errors);
}

} // namespace

int RunReplay(const ReplayRequest& request, std::ostream& out, std::ostream& errors) {
    try {
        // Must live until playing is over, since the feed keeps a reference to it.
        const ReplayFile replay = ReadReplay(request.file);
        if (!SameContent(request, replay, errors)) return badInput;
        const GameContent content = GameContent::Load(request.assetsFolder);
        return request.window ? PlayInWindow(request, replay, content, out, errors)
                              : PlayHeadless(request, replay, content, out, errors);
    } catch (const ContentError& e) {
        errors << e.what() << '\n';
        return badInput;
    }
}
