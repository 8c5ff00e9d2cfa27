/*
 * Hands made-up SDL events to SdlEvents one at a time and checks what reaches the scene's hooks,
 * Input, the save exchange and the widgets. No window or app loop is involved: the fixture wires a
 * scene, a pointer router and the handler together, and a test calls handle() directly. Pointer
 * tests add a button and count its clicks, mainly to show that mouse and touch copies of one
 * gesture act once. Input keeps presses until beginFrame(), which a test calls when it needs a new
 * frame.
 */
#include "platform/sdl/SdlEvents.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/sdl/SdlTestEvents.h"
#include "platform/services/FileSaveExchange.h"
#include "platform/services/Input.h"
#include "platform/services/TempDir.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/VerticalList.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace lt {
namespace {

class AppHooks : public BehaviourOf<AppHooks> {
public:
    // Has to point at a living list before the first pause or focus event, since both hooks write
    // through it.
    std::vector<std::string>* heard = nullptr;
    void onApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { heard->push_back(focused ? "focus" : "blur"); }
};

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

// A finger at a canvas point.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    // SDL reports touches as fractions of the window, so x 180 on the 720-wide canvas becomes
    // 0.25.
    return fingerAt(type, finger, x / 720, y / 1280, device);
}

// The mouse event SDL makes of a touch.
SDL_Event touchMouseButton(Uint32 type, int x, int y) {
    SDL_Event e = mouseButton(type, x, y);
    // This id is how SDL marks a mouse event that it made from a touch.
    e.button.which = SDL_TOUCH_MOUSEID;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

class SdlEventsTest : public ::testing::Test {
protected:
    // The services must be filled in before the scene is made from them, and the scene before the
    // router and the handler that refer to it.
    SdlEventsTest() {
        Services services;
        services.input = &input;
        services.saves = &saves;
        scene = std::make_unique<Scene>(services);
        scene->createEntity("hooks").addComponent<AppHooks>().heard = &heard;
        router = std::make_unique<UiPointerRouter>(*scene);
        // With no window given, mouse positions here are taken as canvas pixels already.
        events = std::make_unique<SdlEvents>(*scene, *router, nullptr);
    }
    // Declared before the scene, as saves is, so both are destroyed after the scene that points at
    // them.
    Input input;
    FileSaveExchange saves;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<UiPointerRouter> router;
    std::unique_ptr<SdlEvents> events;
    std::vector<std::string> heard;
};

// A button over canvas pixels 100..300 x 100..200 that counts its clicks.
class SdlPointerTest : public SdlEventsTest {
protected:
    SdlPointerTest() {
        Entity& e = scene->createEntity("ok");
        // Position 100, 100 and size 200 by 100 give the area named above.
        e.addComponent<UiRect>(UiRect::fixed({0, 0}, {100, 100}, {200, 100}));
        e.addComponent<UiImage>();
        e.addComponent<UiButton>().onClick.addListener([this] { ++clicks; });
    }
    int clicks = 0;
};

TEST_F(SdlEventsTest, MinimisingPausesOnceAndRestoringResumes) {
    events->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // A second minimise in a row must not call the pause hook again.
    events->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events->paused());
    events->handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    SDL_Event background{};
    // Going to the background pauses too, and a new pause is heard because the restore ended the
    // first.
    background.type = SDL_APP_WILLENTERBACKGROUND;
    events->handle(background);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "pause"}));
}

// SDL hands the dropped file's name over, to be freed by whoever takes the event.
TEST_F(SdlEventsTest, AFileDroppedOnTheWindowIsHandedInAsASaveToImport) {
    TempDir dir;
    {
        // The inner block closes the stream, so the text is on disk before the drop is handled.
        std::ofstream out(dir / "mine.txt", std::ios::binary);
        out << "LoneTurret:1:dropped";
    }
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    const std::string name = (dir / "mine.txt").string();
    // Allocated with SDL_malloc because SDL_free is what releases it; the extra byte holds the
    // terminating zero.
    drop.drop.file = static_cast<char*>(SDL_malloc(name.size() + 1));
    std::memcpy(drop.drop.file, name.c_str(), name.size() + 1);
    events->handle(drop);
    // Taking the handed file yields nothing if none arrived, so the test checks that before
    // looking inside.
    const auto handed = saves.takeHanded();
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->found);
    EXPECT_EQ(handed->text, "LoneTurret:1:dropped");
}

TEST_F(SdlEventsTest, FocusChangesReachTheFocusHook) {
    events->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "focus"}));
    // Losing the focus alone does not pause the game.
    EXPECT_FALSE(events->paused());
}

TEST_F(SdlEventsTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(events->quitRequested());
    events->handle(quit);
    EXPECT_TRUE(events->quitRequested());
}

TEST_F(SdlPointerTest, TheMouseIsThePointerForWidgetsAndForInput) {
    events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 150));
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointer(), (Vec3{150, 150, 0}));
    // The release is at another point than the press but still over the button, so it counts as a
    // click.
    events->handle(mouseButton(SDL_MOUSEBUTTONUP, 160, 140));
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(clicks, 1);

    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 150, 150);
    // A right press is not a pointer press, so the left release after it completes no click.
    right.button.button = SDL_BUTTON_RIGHT;
    events->handle(right);
    events->handle(mouseButton(SDL_MOUSEBUTTONUP, 150, 150));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlPointerTest, AFingerIsThePointerInCanvasPixels) {
    events->handle(fingerEvent(SDL_FINGERDOWN, 4, 150, 150));
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointer(), (Vec3{150, 150, 0}));
    events->handle(fingerEvent(SDL_FINGERMOTION, 4, 180, 160));
    EXPECT_EQ(input.pointer(), (Vec3{180, 160, 0}));
    // The finger slid from 150 to 180, inside the button's 100..300, so lifting it still clicks.
    events->handle(fingerEvent(SDL_FINGERUP, 4, 180, 160));
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlPointerTest, ATouchThatAlsoArrivesAsTheMouseTapsOnce) {
    events->handle(fingerEvent(SDL_FINGERDOWN, 4, 150, 150));
    // SDL may send both forms of one tap; the finger is followed and this copy is ignored.
    events->handle(touchMouseButton(SDL_MOUSEBUTTONDOWN, 150, 150));
    events->handle(fingerEvent(SDL_FINGERUP, 4, 150, 150));
    events->handle(touchMouseButton(SDL_MOUSEBUTTONUP, 150, 150));
    EXPECT_EQ(clicks, 1);

    // Clears the press left by the tap above, so the next check sees only what the mouse copy
    // does.
    input.beginFrame();
    events->handle(touchMouseButton(SDL_MOUSEBUTTONDOWN, 150, 150));
    EXPECT_FALSE(input.pointerPressed()) << "the mouse copy of a touch is not a press of its own";
    events->handle(touchMouseButton(SDL_MOUSEBUTTONUP, 150, 150));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlPointerTest, AClickThatAlsoArrivesAsATouchClicksOnce) {
    events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 150));
    // The reverse case: SDL_MOUSE_TOUCHID marks a touch that SDL made from the mouse, and here the
    // mouse is the one followed.
    events->handle(fingerEvent(SDL_FINGERDOWN, 0, 150, 150, SDL_MOUSE_TOUCHID));
    events->handle(mouseButton(SDL_MOUSEBUTTONUP, 150, 150));
    events->handle(fingerEvent(SDL_FINGERUP, 0, 150, 150, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(clicks, 1);
    // Were the copy taken for a finger of its own, the pointer could be left held after both
    // releases.
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(SdlPointerTest, ASecondFingerNeitherMovesNorLiftsThePointer) {
    events->handle(fingerEvent(SDL_FINGERDOWN, 1, 150, 150));
    // Finger 1 is down first and stays the pointer; finger 2 lands, moves and lifts without
    // touching Input or the button.
    events->handle(fingerEvent(SDL_FINGERDOWN, 2, 600, 1000));
    events->handle(fingerEvent(SDL_FINGERMOTION, 2, 620, 1010));
    events->handle(fingerEvent(SDL_FINGERUP, 2, 620, 1010));
    EXPECT_EQ(input.pointer(), (Vec3{150, 150, 0}));
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerReleased());
    EXPECT_EQ(clicks, 0);
    events->handle(fingerEvent(SDL_FINGERUP, 1, 150, 150));
    EXPECT_EQ(clicks, 1);

    // The same finger id that was ignored above is accepted now, so being ignored does not stick
    // to a finger.
    events->handle(fingerEvent(SDL_FINGERDOWN, 2, 160, 150));
    events->handle(fingerEvent(SDL_FINGERUP, 2, 160, 150));
    EXPECT_EQ(clicks, 2) << "once the first finger is up, the next one is the pointer";
}

// Six rows of 100 in a list 300 high leave rows outside the view, so the offset has room to grow.
TEST_F(SdlEventsTest, TheWheelScrollsTheListUnderTheMouse) {
    Entity& listEntity = scene->createEntity("list");
    listEntity.addComponent<UiRect>(UiRect::fixed({0, 0}, {0, 0}, {720, 300}));
    auto& list = listEntity.addComponent<VerticalList>();
    for (int i = 0; i < 6; ++i) {
        Entity& row = scene->createEntity("row" + std::to_string(i), &listEntity);
        row.addComponent<UiRect>(UiRect::fixed({0, 0}, {0, 0}, {0, 100}));
        row.addComponent<UiImage>();
    }
    // The mouse is put over the middle of the list first; the wheel event made below carries no
    // position of its own.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 360;
    motion.motion.y = 150;
    events->handle(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Negative is towards the user, which scrolls down: -2 adds two steps to the offset.
    wheel.wheel.preciseY = -2;
    events->handle(wheel);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 2 * UiPointerRouter::wheelStep);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED; // the system turned the wheel round
    // Flipped, +1 means what -1 did before, so the offset grows from two steps to three.
    wheel.wheel.preciseY = 1;
    events->handle(wheel);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 3 * UiPointerRouter::wheelStep);
}

TEST_F(SdlEventsTest, KeysReachInputAndRepeatsAreNotNewPresses) {
    events->handle(keyEvent(SDL_KEYDOWN, SDLK_d));
    EXPECT_TRUE(input.keyPressed(Key::D));
    // Starts a new frame, or the first press would still be reported when the repeat is checked.
    input.beginFrame();
    events->handle(keyEvent(SDL_KEYDOWN, SDLK_d, true));
    EXPECT_FALSE(input.keyPressed(Key::D));
    EXPECT_TRUE(input.keyHeld(Key::D));
    events->handle(keyEvent(SDL_KEYUP, SDLK_d));
    EXPECT_TRUE(input.keyReleased(Key::D));
}

struct KeyCase {
    SDL_Keycode code;
    // Empty for a key that has no counterpart in Key.
    std::optional<Key> key;
};

// The inner call is qualified to reach the lt function, which gives a name for a mapped key.
std::string KeyName(std::optional<Key> key) {
    return key ? lt::keyName(*key) : "none";
}

// The suite below passes no name maker, so gtest numbers the cases, and this text tells which key
// failed.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "{\"" << SDL_GetKeyName(c.code) << "\" as " << KeyName(c.key) << "}";
}

class SdlKeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeyMapTest, MapsTheKeysTheGameReads) {
    EXPECT_EQ(SdlEvents::keyOf(GetParam().code), GetParam().key);
}

// Letters from both ends and the middle of the alphabet check the range, and a digit and a
// modifier show that other keys stay unmapped.
INSTANTIATE_TEST_SUITE_P(Cases, SdlKeyMapTest,
                         ::testing::Values(KeyCase{SDLK_a, Key::A}, KeyCase{SDLK_m, Key::M},
                                           KeyCase{SDLK_z, Key::Z}, KeyCase{SDLK_SPACE, Key::Space},
                                           KeyCase{SDLK_ESCAPE, Key::Escape}, KeyCase{SDLK_F11, Key::F11},
                                           KeyCase{SDLK_1, std::nullopt},
                                           KeyCase{SDLK_LSHIFT, std::nullopt}));

} // namespace
} // namespace lt
