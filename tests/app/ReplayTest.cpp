/*
 * Records windowed games to replay files and checks that RunReplay plays them again without a
 * window to the same final state dump. WindowedSession plays the live side: it queues SDL events,
 * turns the loop by hand and, in Close, finishes the recording and returns the dump to compare
 * with. ReplayTest records one long session for its whole suite, and its tests read that file or
 * write altered copies beside it. The remaining tests record an ad session of their own and check
 * how many replay files are kept.
 */
#include "app/ContentHash.h"
#include "app/GameContent.h"
#include "app/GameSession.h"
#include "app/GameStateDump.h"
#include "app/GameWindow.h"
#include "app/ReplayCommand.h"
#include "app/ReplayFile.h"
#include "app/SessionRecording.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAppInfo.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "views/StoreView.h"
#include "views/UIManager.h"

#include "platform/sdl/HeadlessDrivers.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using GAME_STATE = GameManager::GAME_STATE;
// Touch divides by these to get window fractions, so they must match the canvas that tapPoint
// answers in, or touches land beside their controls.
constexpr float canvasWidth = 720;
constexpr float canvasHeight = 1280;

struct WindowedSetup {
    bool adScreen = false;             // the player answers the ads on the test-ad screen
    std::map<std::string, int> save{}; // saved before the game starts
};

// A windowed game as the launcher runs it, on SDL's offscreen driver, recorded into a file; the
// test plays the loop's turns itself and sends SDL the mouse and touch events a player would.
class WindowedSession {
public:
    // Builds the parts in the order they depend on each other: the window, the platform with its
    // save, the recording, the session, and last the router and events that refer to the session's
    // scene.
    WindowedSession(const GameContent& content, const std::filesystem::path& replay,
                    const WindowedSetup& setup = {}) {
        // Has to come before the window opens, since SDL picks its drivers when it is initialised.
        lt::useHeadlessDrivers();
        std::string error;
        app_ = OpenGameWindow(content.assetsFolder, error);
        if (!app_) throw std::runtime_error(error);
        lt::HeadlessPlatform::Options platformOptions;
        // TheRecordingHoldsTheStartEveryInputAndTheEnd expects this same seed in the file.
        platformOptions.seed = 5;
        platformOptions.assetsFolder = content.assetsFolder;
        platform_ = std::make_unique<lt::HeadlessPlatform>(platformOptions);
        for (const auto& [key, value] : setup.save)
            platform_->prefs().setInt(key, value);
        appInfo_ = std::make_unique<lt::SdlAppInfo>(lt::SdlAppInfo::Settings{
            .streamingAssetsFolder = content.assetsFolder, .language = lt::SystemLanguage::English});
        // The headless platform supplies the services, except for the four replaced below by the
        // window's own and by appInfo_.
        lt::Services services = platform_->services();
        services.audio = &app_->audio();
        services.haptics = &app_->haptics();
        services.review = &app_->reviewPrompt();
        services.app = appInfo_.get();
        LaunchOptions options;
        options.debugKeys = true;
        options.record = replay.string();
        options.adScreen = setup.adScreen;
        // Started after the save is written and before the session exists, so nothing the game
        // does comes ahead of the recording. The deferred hash runs on the thread that first asks
        // for it, not on one of its own.
        recording_ = SessionRecording::Start(
            options, *platform_, *appInfo_,
            std::async(std::launch::deferred, ContentHash, content.assetsFolder).share());
        session_ =
            std::make_unique<GameSession>(content, services, GameSession::Options{true, setup.adScreen});
        router_ = std::make_unique<lt::UiPointerRouter>(session_->scene());
        events_ =
            std::make_unique<lt::SdlEvents>(session_->scene(), *router_, &app_->window(), &app_->audio());
        // From here on the events that SDL delivers also reach the recorder; without this the file
        // would hold no inputs.
        events_->platformEvents().setListener(&recording_->recorder());
    }
    // The events refer to the router and the scene, and the router to the scene, so they go in
    // reverse order of building. The members' own destruction then releases the recording before
    // the platform and the window.
    ~WindowedSession() {
        events_.reset();
        router_.reset();
        session_.reset();
    }

    GameSession& game() { return *session_; }

    // Advances one frame per turn, so the count is exact, and draws only each 120th frame, which
    // keeps sessions of many thousand frames quick.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->advance(session_->scene(), *events_, 1);
            if (session_->scene().time().frameCount % 120 == 0) app_->renderFrame(session_->scene());
        }
    }
    // Gives up silently at the limit, so a caller has to check the state itself. A limit of 60 *
    // 900 is 54000 frames, fifteen minutes of play at 60 frames a second.
    void FramesUntil(GAME_STATE state, int limit) {
        for (int i = 0; i < limit && session_->game().currentState != state; ++i)
            Frames(1);
    }

    // A left click where the control's centre is, in the window's own pixels.
    void Click(const std::string& operation) {
        const lt::Vec2 at = TapPoint(operation);
        int x = 0;
        int y = 0;
        // The tap point is in canvas units while mouse events carry window pixels; the two differ
        // as soon as the window is scaled or has bars at its sides.
        SDL_RenderLogicalToWindow(app_->window().renderer(), at.x, at.y, &x, &y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(app_->window().window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
        // Press and release are both queued by now, so this single turn of the loop handles the
        // whole click.
        Frames(1);
    }
    // A finger on the control's centre; SDL gives fingers as fractions of the window.
    void Touch(const std::string& operation) {
        const lt::Vec2 at = TapPoint(operation);
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 7;
            // The canvas point 360, 320 becomes 0.5, 0.25.
            e.tfinger.x = at.x / canvasWidth;
            e.tfinger.y = at.y / canvasHeight;
            SDL_PushEvent(&e);
        }
        Frames(1);
    }
    // Unlike Click and Touch, this gives the press and the release a frame each.
    void Key(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }
    // The window is closed: the loop's last turn, the quit hooks, the recording's end.
    std::string Close() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // The quit event has to make the loop's turn report that it is over.
        EXPECT_FALSE(app_->advance(session_->scene(), *events_, 1));
        // The quit hooks run before the recording ends and before the dump is taken, so both hold
        // the state the game finally leaves behind.
        session_->scene().sendQuit();
        recording_->Finish(*session_, true);
        return DumpGameState(*session_).dump();
    }

private:
    // Throws when the control does not exist or cannot be reached now, so a session that went
    // astray stops at the tap that missed instead of recording a different game.
    lt::Vec2 TapPoint(const std::string& operation) {
        lt::UiButton* button = session_->ui().findControl(operation);
        if (!button) throw std::runtime_error("no control " + operation);
        const auto at = router_->tapPoint(button->entity());
        if (!at) throw std::runtime_error(operation + " cannot be tapped now");
        return *at;
    }

    std::unique_ptr<lt::SdlApp> app_;
    std::unique_ptr<lt::HeadlessPlatform> platform_;
    std::unique_ptr<lt::SdlAppInfo> appInfo_;
    std::unique_ptr<SessionRecording> recording_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<lt::UiPointerRouter> router_;
    std::unique_ptr<lt::SdlEvents> events_;
};

// The live session is long, so it is played once for the suite and its results are kept in static
// members. Tests only read those and the recording; altered replays go into files of their own.
class ReplayTest : public testing::Test {
protected:
    // Plays a run to its end, revives by an ad, loses again, claims the result and buys one attack
    // level. The counts in TheRecordingHoldsTheStartEveryInputAndTheEnd depend on these inputs, so
    // a tap added here changes them.
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() / ("lt_replay_test_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        content = std::make_unique<GameContent>(GameContent::Load(LT_ASSETS_DIR));
        replayFile = folder / "session.ltreplay";
        WindowedSession live(*content, replayFile);
        live.Frames(30);
        live.Click("HomeView.GoBattle");
        live.FramesUntil(GAME_STATE::GAME_OVER, 60 * 900);
        live.Frames(90); // the revive offer opens a second after the turret falls
        revivesBefore = live.game().game().remainRetrive;
        live.Touch("RetriveView.RetriveByRewardVideo");
        live.Frames(150); // the ad plays for a second, then pays
        stateAfterRevive = live.game().game().currentState;
        revivesAfter = live.game().game().remainRetrive;
        live.FramesUntil(GAME_STATE::GAME_OVER, 60 * 900);
        live.Frames(90);
        live.Click("RetriveView.Exit");
        live.Frames(90);
        live.Touch("ResultView.Claim");
        live.Frames(90);
        live.Key(SDLK_g); // the debug key's gold pays for the factory
        live.Click("BottomHomeTab.ChooseFactory");
        live.Frames(60);
        live.Touch("FactoryView.ATK.0");
        live.Frames(60);
        // Read before Close, while the session can still be asked.
        factoryLevel = live.game().game().dataManager->turretAttackUpgradeData[0].baseLevel;
        liveDump = live.Close();
    }
    static void TearDownTestSuite() {
        content.reset();
        std::filesystem::remove_all(folder);
    }

    static ReplayRequest Of(const std::filesystem::path& file, std::optional<int64_t> until = std::nullopt,
                            const std::string& script = "", bool force = false) {
        ReplayRequest request;
        request.file = file;
        request.until = until;
        request.script = script;
        request.force = force;
        return request;
    }
    // Takes the request by value to fill in the assets folder without touching the caller's. The
    // dumps and the messages come back apart, so a test can show that a refused replay printed no
    // dump.
    static int Replay(ReplayRequest request, std::string& out, std::string& errors) {
        request.assetsFolder = LT_ASSETS_DIR;
        std::ostringstream o, e;
        const int code = RunReplay(request, o, e);
        out = o.str();
        errors = e.str();
        return code;
    }

    static inline std::filesystem::path folder;
    static inline std::unique_ptr<GameContent> content;
    static inline std::filesystem::path replayFile;
    static inline std::string liveDump;
    static inline int revivesBefore = 0;
    static inline int revivesAfter = 0;
    // Starts as a state other than the expected PLAYING, so a session that never reached the
    // revive cannot pass.
    static inline GAME_STATE stateAfterRevive = GAME_STATE::HOME_MENU;
    static inline int factoryLevel = 0;
};

TEST_F(ReplayTest, AWindowedSessionPlaysAgainHeadlessToTheSameFinalDump) {
    // Guards the comparison below: two equal dumps would prove little if the live session had
    // skipped the ad or the purchase.
    EXPECT_EQ(revivesAfter, revivesBefore - 1) << "the ad's revive was spent";
    EXPECT_EQ(stateAfterRevive, GAME_STATE::PLAYING) << "the run went on after the ad";
    EXPECT_EQ(factoryLevel, 1) << "the factory sold one attack level";
    std::string out, errors;
    EXPECT_EQ(Replay(Of(replayFile), out, errors), 0) << errors;
    EXPECT_EQ(out, liveDump + "\n");
}

TEST_F(ReplayTest, TheRecordingHoldsTheStartEveryInputAndTheEnd) {
    std::ifstream in(replayFile);
    const ReplayFile replay = ReplayFile::Read(in, "session.ltreplay");
    EXPECT_EQ(replay.start.seed, 5u);
    EXPECT_EQ(replay.start.language, "English");
    using TYPE = lt::PlatformEvents::Event::TYPE;
    int downs = 0;
    int keys = 0;
    // An input may carry no event, so each is checked before its type is read.
    for (const auto& input : replay.inputs) {
        downs += input.event && input.event->type == TYPE::POINTER_DOWN;
        keys += input.event && input.event->type == TYPE::KEY_DOWN;
    }
    // The clicks are GoBattle, Exit and ChooseFactory; the touches are RetriveByRewardVideo, Claim
    // and FactoryView.ATK.0.
    EXPECT_EQ(downs, 6) << "three clicks and three touches";
    EXPECT_EQ(keys, 1);
    ASSERT_TRUE(replay.end);
    EXPECT_TRUE(replay.end->quit);
    EXPECT_EQ(replay.end->dump.dump(), liveDump);
}

TEST_F(ReplayTest, AReplayStopsAtAFrameAndAScriptGoesOnFromThere) {
    std::ifstream in(replayFile);
    const ReplayFile replay = ReplayFile::Read(in, "session.ltreplay");
    // The first input is the tap that starts the battle, so sixty frames later the run is under
    // way: an input at frame 30 gives a stop at frame 90.
    const int64_t afterBattleStarts = replay.inputs.front().frame + 60;
    const auto script = folder / "go_on.jsonl";
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // replay opens it.
    std::ofstream(script) << "{\"dump\": true}\n{\"seconds\": 1}\n{\"dump\": true}\n";
    std::string out, errors;
    ASSERT_EQ(Replay(Of(replayFile, afterBattleStarts, script.string()), out, errors), 0) << errors;
    std::istringstream lines(out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto atStop = nlohmann::json::parse(first);
    EXPECT_EQ(atStop["state"], "PLAYING");
    EXPECT_NE(first, second) << "the script's second went on playing";
    std::string stopped;
    ASSERT_EQ(Replay(Of(replayFile, afterBattleStarts), stopped, errors), 0) << errors;
    // The same stop without a script prints the same dump, so adding a script does not disturb the
    // replay that leads up to it.
    EXPECT_EQ(stopped, first + "\n");
}

TEST_F(ReplayTest, OtherContentIsRefusedUnlessForced) {
    std::ifstream in(replayFile);
    std::ostringstream changed;
    std::string line;
    std::getline(in, line);
    auto start = nlohmann::json::parse(line);
    start["contentHash"] = "0000000000000000";
    // Only the first line, the start, was taken from the stream; rdbuf copies the inputs and the
    // end after it unchanged.
    changed << start.dump() << '\n' << in.rdbuf();
    const auto other = folder / "other.ltreplay";
    std::ofstream(other) << changed.str();
    std::string out, errors;
    EXPECT_EQ(Replay(Of(other), out, errors), 2);
    EXPECT_NE(errors.find("other content"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--force"), std::string::npos) << errors;
    EXPECT_TRUE(out.empty());
    // Only the recorded hash differs, not the content, so the forced replay warns and still
    // reaches the live session's dump.
    EXPECT_EQ(Replay(Of(other, std::nullopt, "", true), out, errors), 0) << errors;
    EXPECT_NE(errors.find("may diverge"), std::string::npos) << errors;
    EXPECT_EQ(out, liveDump + "\n");
}

struct BrokenReplay {
    const char* name;
    const char* text;
};

// The cases break the start line or the one after it. UnknownEvent and HugeFrame have a sound
// start, so their fault can only come from the second line. 1e30 is no whole number to the JSON
// parser, and 18446744073709551615 is 2^64 - 1, twice what a signed 64-bit frame can hold.
TEST_F(ReplayTest, ABrokenFileIsRefusedWithItsLine) {
    const BrokenReplay cases[] = {
        {"NotJson", "hello\n"},
        {"NoStart", "{\"frame\": 3, \"event\": \"quit\"}\n"},
        {"UnknownEvent", "{\"replay\":1,\"seed\":1,\"contentHash\":\"x\",\"language\":\"English\","
                         "\"debugKeys\":false,\"save\":[]}\n"
                         "{\"frame\": 3, \"event\": \"jump\"}\n"},
        {"FractionalSeed", "{\"replay\":1,\"seed\":1e30,\"contentHash\":\"x\",\"language\":\"English\","
                           "\"debugKeys\":false,\"save\":[]}\n"},
        {"HugeFrame", "{\"replay\":1,\"seed\":1,\"contentHash\":\"x\",\"language\":\"English\","
                      "\"debugKeys\":false,\"save\":[]}\n"
                      "{\"frame\": 18446744073709551615, \"event\": \"quit\"}\n"}};
    for (const BrokenReplay& c : cases) {
        const auto file = folder / (std::string(c.name) + ".ltreplay");
        std::ofstream(file) << c.text;
        std::string out, errors;
        EXPECT_EQ(Replay(Of(file), out, errors), 2) << c.name;
        EXPECT_NE(errors.find("line"), std::string::npos) << c.name << ": " << errors;
    }
}

// The player answers two rewarded ads on the test-ad screen by hand: the first closed early
// (skipped, no gems), the second after its countdown (completed, the store's gems). The recording
// plays again headless to the same end, and only because it says the ads were answered by hand:
// played with ads that answer by themselves, the first ad would pay too.
TEST(ReplayAdScreenTest, AdsAnsweredOnTheTestScreenPlayAgainTheSame) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lt_replay_ads_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    const auto file = folder / "ads.ltreplay";
    const float countdown = content.ads.localNetwork.screenSeconds;
    std::string liveDump;
    int gemsAfterSkip = -1, gemsAfterWatch = -1;
    {
        // The braces end the windowed session, and with it the window, before the replay starts.
        WindowedSession live(
            content, file, {.adScreen = true, .save = {{"Tut1", 1}, {"Tut2", 1}, {"Tut3", 1}, {"Tut4", 1}}});
        live.Frames(30);
        live.Click("BottomHomeTab.ChooseStore");
        live.Frames(30);
        live.Touch("StoreView.GetFreeGems");
        // Closing here counts as skipping only while the countdown is longer than these sixty
        // frames, about a second.
        live.Frames(60);
        live.Click("TestAdView.CloseAd");
        live.Frames(30);
        gemsAfterSkip = live.game().game().currentGem;
        live.Touch("StoreView.GetFreeGems");
        // Waits out the countdown with half a second to spare: five seconds would make 330 frames.
        live.Frames(static_cast<int>(countdown * 60) + 30);
        live.Touch("TestAdView.CloseAd");
        live.Frames(30);
        gemsAfterWatch = live.game().game().currentGem;
        liveDump = live.Close();
    }
    EXPECT_EQ(gemsAfterSkip, 0) << "an ad closed before its countdown ended pays nothing";
    EXPECT_EQ(gemsAfterWatch, StoreView::freeGems);

    ReplayRequest request;
    request.file = file;
    request.assetsFolder = LT_ASSETS_DIR;
    std::ostringstream out, errors;
    EXPECT_EQ(RunReplay(request, out, errors), 0) << errors.str();
    EXPECT_EQ(out.str(), liveDump + "\n");

    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    auto start = nlohmann::json::parse(line);
    EXPECT_EQ(start["adScreen"], true);
    // Everything but this flag stays as recorded, so a different ending can only come from how the
    // ads are answered.
    start["adScreen"] = false;
    std::ostringstream answeredByThemselves;
    answeredByThemselves << start.dump() << '\n' << in.rdbuf();
    const auto other = folder / "self-answering.ltreplay";
    std::ofstream(other) << answeredByThemselves.str();
    request.file = other;
    std::ostringstream otherOut, otherErrors;
    // The file is accepted and played but ends differently, which gives 1; a file that is refused
    // gives 2.
    EXPECT_EQ(RunReplay(request, otherOut, otherErrors), 1) << "the skipped ad would have paid";
    std::filesystem::remove_all(folder);
}

// The folder is removed first and never made here, so NewReplayFile has to create it. Thirteen
// files are written one after the other and the three oldest must be gone.
TEST(ReplayFolderTest, KeepsTheLastTenRuns) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lt_replay_folder_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::filesystem::path> made;
    for (int i = 0; i < 13; ++i) {
        made.push_back(SessionRecording::NewReplayFile(folder));
        std::ofstream(made.back()) << i;
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // names carry the millisecond
    }
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        kept.push_back(entry.path());
    // A directory is listed in no set order. Sorting by name gives the order of making only
    // because the names sort by time.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              std::vector<std::filesystem::path>(made.end() - SessionRecording::keptReplays, made.end()));
    std::filesystem::remove_all(folder);
}

} // namespace
