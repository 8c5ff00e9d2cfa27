/*
 * Runs the whole SDL application on headless drivers and checks what a game in its scene
 * experiences: how a run ends, where presses land, when sound is held and what a screenshot shows.
 * The fixture creates the app first, then a scene whose services point at the app's audio and at
 * the fixture's own input and app info. Small behaviours in the scene record what reached them and
 * end the run through those services. SDL events are either pushed on SDL's queue before the run
 * starts or handed straight to an SdlEvents object.
 */
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/HeadlessDrivers.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlTestEvents.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/UiPointerRouter.h"
#include "support/CaseName.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace lt {
namespace {

// Gives fixed answers and ignores requests to open a URL. Quit and restart requests are not
// overridden, so they stay in AppInfo, where the run and the tests find them.
class QuietAppInfo : public AppInfo {
public:
    SystemLanguage systemLanguage() const override { return SystemLanguage::English; }
    RuntimePlatform platform() const override { return RuntimePlatform::Linux; }
    std::string_view packageIdentifier() const override { return "test.loneturret"; }
    const std::filesystem::path& streamingAssetsFolder() const override { return folder; }
    void openUrl(std::string_view) override {}
    std::filesystem::path folder;
};

// Counts frames and asks to quit on a chosen one; remembers the quit hook.
class Quitter : public BehaviourOf<Quitter> {
public:
    // Compared with the count after it is raised: 3 asks to quit in the third update, while -1 is
    // not reached and leaves something else to end the run.
    int quitOnFrame = 3;
    int frames = 0;
    bool quitHeard = false;
    void onUpdate() override {
        if (++frames == quitOnFrame) scene().services().app->quit();
    }
    void onApplicationQuit() override { quitHeard = true; }
};

// Remembers where the first press of the pointer landed, then asks to quit.
class PressRecorder : public BehaviourOf<PressRecorder> {
public:
    // Stays empty when no press arrives, so a test can tell a lost press from one at the origin.
    std::optional<Vec3> pressedAt;
    void onUpdate() override {
        const Input& input = *scene().services().input;
        if (!input.pointerPressed()) return;
        pressedAt = input.pointer();
        scene().services().app->quit();
    }
};

class SdlAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        SdlApp::Options options;
        options.window.vsync = false;
        options.soundFolder = std::filesystem::path(LT_ASSETS_DIR) / "sounds";
        // Has to come before the app is created, because SDL picks its drivers when its subsystems
        // start.
        useHeadlessDrivers();
        app = SdlApp::create(std::move(options), error);
        ASSERT_TRUE(app) << error;
        Services services;
        services.app = &info;
        services.audio = &app->audio();
        services.input = &input;
        scene = std::make_unique<Scene>(services);
    }
    void TearDown() override {
        // The scene goes first, as its services point at audio that belongs to the app.
        scene.reset();
        app.reset();
    }
    // The scene is given the addresses of the app info and the input; being declared before it,
    // they outlive it.
    QuietAppInfo info;
    Input input;
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<Scene> scene;
};

TEST_F(SdlAppTest, RunsUntilTheGameAsksToQuitAndRunsTheQuitHooks) {
    Quitter& quitter = scene->createEntity("quitter").addComponent<Quitter>();
    app->run(*scene);
    // Exactly three: no further update follows the one that asked to quit.
    EXPECT_EQ(quitter.frames, 3);
    EXPECT_TRUE(quitter.quitHeard);
}

// A restart ends the run like a quit, but the game it ends must not save over what comes next.
// A missing icon is logged when it is read: after the first frame is shown, and only once.
TEST_F(SdlAppTest, TheIconIsReadOnceTheFirstFrameIsShown) {
    LogCapture log;
    app->setIconAfterFirstFrame(LT_ASSETS_DIR "/sprites/no_such_icon.svg");
    // Setting the path alone reads nothing, so the missing file has not been noticed yet.
    EXPECT_EQ(log.count({"window icon"}), 0);
    app->renderFrame(*scene);
    EXPECT_EQ(log.count({"window icon", "no_such_icon.svg"}), 1);
    app->renderFrame(*scene);
    EXPECT_EQ(log.count({"window icon"}), 1);
}

// The second update hands over an empty job for the time between two games. The run ends there
// with the quit hook unheard, and the request stays in the app info until takeRestart collects it.
TEST_F(SdlAppTest, ARestartEndsTheRunWithoutTheQuitHooks) {
    class Restarter : public BehaviourOf<Restarter> {
    public:
        int frames = 0;
        bool quitHeard = false;
        void onUpdate() override {
            if (++frames == 2) scene().services().app->restartAfter([] {});
        }
        void onApplicationQuit() override { quitHeard = true; }
    };
    Restarter& restarter = scene->createEntity("restarter").addComponent<Restarter>();
    app->run(*scene);
    EXPECT_EQ(restarter.frames, 2);
    EXPECT_FALSE(restarter.quitHeard);
    EXPECT_TRUE(info.takeRestart()) << "the work between the games is left for the launcher";
}

TEST_F(SdlAppTest, ClosingTheWindowEndsTheRun) {
    Quitter& quitter = scene->createEntity("quitter").addComponent<Quitter>();
    quitter.quitOnFrame = -1;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before the run, so the first poll of events finds it.
    SDL_PushEvent(&quit);
    app->run(*scene);
    EXPECT_TRUE(quitter.quitHeard);
    // Some updates may run before the close takes effect, but no more than belong to one render.
    EXPECT_LE(quitter.frames, SdlApp::maxFramesPerRender);
}

TEST_F(SdlAppTest, AClickInTheWindowReachesTheGameInCanvasPixels) {
    PressRecorder& recorder = scene->createEntity("recorder").addComponent<PressRecorder>();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(app->window().window());
    press.button.button = SDL_BUTTON_LEFT;
    // The 720x1280 canvas is shown at 450 / 720 = 0.625, so x is 225 / 0.625 = 360 and y is 200 /
    // 0.625 = 320.
    press.button.x = 225; // the middle of the 450x800 window
    press.button.y = 200;
    SDL_PushEvent(&press);
    app->run(*scene);
    ASSERT_TRUE(recorder.pressedAt);
    EXPECT_NEAR(recorder.pressedAt->x, 360, 1);
    EXPECT_NEAR(recorder.pressedAt->y, 320, 1);
}

TEST_F(SdlAppTest, F11TogglesFullscreenAndAHeldKeyDoesNotToggleAgain) {
    UiPointerRouter pointer(*scene);
    SdlEvents events(*scene, pointer, &app->window());
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    events.handle(f11);
    EXPECT_TRUE(app->window().fullscreen());
    // SDL marks the key-downs it generates for a held key with a non-zero repeat. Only the first
    // and third events count here: on, ignored, off.
    f11.key.repeat = 1;
    events.handle(f11);
    EXPECT_TRUE(app->window().fullscreen()) << "the key's repeats while held";
    f11.key.repeat = 0;
    events.handle(f11);
    EXPECT_FALSE(app->window().fullscreen());
}

TEST_F(SdlAppTest, MinimisingHoldsTheSoundAndRestoringResumesIt) {
    UiPointerRouter pointer(*scene);
    // The audio is passed as well here, which gives the window events something to hold and
    // resume.
    SdlEvents events(*scene, pointer, &app->window(), &app->audio());
    const PlaybackId music = app->audio().play("background_music", 1, true);
    // Id 0 means that nothing was played, which would make the checks below meaningless.
    ASSERT_NE(music, 0u);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    events.handle(window);
    EXPECT_TRUE(app->audio().isHeld(music)) << "the music holds while the game does";
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    events.handle(window);
    EXPECT_FALSE(app->audio().isHeld(music));
    EXPECT_TRUE(app->audio().isPlaying(music));
}

struct LetterboxCase {
    const char* name;
    // Mouse positions are in window pixels, finger positions are fractions of the window's size.
    // In the 900x800 window (450, 200) and (0.5, 0.25) are the same point, and both give canvas x
    // (450 - 225) / 0.625 = 360.
    SDL_Event press; // where in the window, in the window's own terms
};

void PrintTo(const LetterboxCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlLetterboxTest : public SdlAppTest, public ::testing::WithParamInterface<LetterboxCase> {};

// A window made wider than 9:16 shows the canvas in its middle, 450 pixels wide between two
// bars of 225: the middle of the window is the middle of the canvas, whatever the pointer.
TEST_P(SdlLetterboxTest, APressInAWiderWindowReachesTheGameInCanvasPixels) {
    SDL_SetWindowSize(app->window().window(), 900, 800);
    SDL_PumpEvents();
    SDL_Rect viewport{};
    SDL_RenderGetViewport(app->window().renderer(), &viewport);
    EXPECT_EQ(viewport.w, 720) << "the canvas keeps its logical size";
    PressRecorder& recorder = scene->createEntity("recorder").addComponent<PressRecorder>();
    scene->createEntity("timeout").addComponent<Quitter>().quitOnFrame = 30; // a lost press ends the run
    SDL_Event press = GetParam().press;
    const Uint32 window = SDL_GetWindowID(app->window().window());
    // SDL_Event is a union and the window id sits at a different place in each member, so it must
    // be written through the member that matches the type.
    if (press.type == SDL_MOUSEBUTTONDOWN)
        press.button.windowID = window;
    else
        press.tfinger.windowID = window;
    SDL_PushEvent(&press);
    app->run(*scene);
    ASSERT_TRUE(recorder.pressedAt);
    EXPECT_NEAR(recorder.pressedAt->x, 360, 1);
    EXPECT_NEAR(recorder.pressedAt->y, 320, 1);
}

INSTANTIATE_TEST_SUITE_P(Pointers, SdlLetterboxTest,
                         ::testing::Values(LetterboxCase{"mouse", mouseButton(SDL_MOUSEBUTTONDOWN, 450, 200)},
                                           LetterboxCase{"finger", fingerAt(SDL_FINGERDOWN, 1, 0.5f, 0.25f)}),
                         CaseName());

TEST_F(SdlAppTest, ScreenshotsShowTheWindowsCanvasAtItsPixelSize) {
    app->renderer().background = {0, 0.5f, 1, 1};
    std::filesystem::path path = std::filesystem::temp_directory_path() / "lt-app-shot.png";
    std::string error;
    ASSERT_TRUE(app->captureScreenshot(*scene, path, error)) << error;
    SurfacePtr shot(IMG_Load(path.string().c_str()));
    // The image is in memory by now, so the file can go before the checks, even if loading failed.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 450);
    EXPECT_EQ(shot->h, 800);
    SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The pitch is in bytes and is divided by 4 to step in pixels: row 400, column 225 is the
    // middle of the shot.
    Uint32 centre = static_cast<const Uint32*>(argb->pixels)[400 * argb->pitch / 4 + 225];
    // The mask drops the alpha. Green 0.5 becomes 127.5, rounded to 128, or 0x80.
    EXPECT_EQ(centre & 0xFFFFFF, 0x0080FFu);
}

} // namespace
} // namespace lt
