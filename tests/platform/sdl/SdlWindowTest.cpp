/*
 * Opens a real SdlWindow without a display and checks how starting SDL and setting an icon report
 * failure. Drivers are chosen through the environment, which has to be settled before
 * SdlLibraries::start().
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/HeadlessDrivers.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/services/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace lt {
namespace {

TEST(SdlWindowTest, TheShippedIconIsReadAndAMissingOneIsLogged) {
    useHeadlessDrivers();
    std::string error;
    // Declared before the window so that it is destroyed after it, while SDL is still running.
    auto libraries = SdlLibraries::start(error);
    ASSERT_TRUE(libraries) << error;
    LogCapture log;
    std::unique_ptr<SdlWindow> window = SdlWindow::open({}, error);
    ASSERT_TRUE(window) << error;
    window->setIcon(LT_ASSETS_DIR "/sprites/app_icon.svg");
    EXPECT_EQ(log.count({"window icon"}), 0);
    window->setIcon(LT_ASSETS_DIR "/sprites/no_such_icon.svg");
    EXPECT_EQ(log.count({"window icon", "no_such_icon.svg"}), 1);
    EXPECT_TRUE(window->window()) << "the window stays";
}

// Without a display SDL would fall back to drawing nowhere, and the game would run unseen.
TEST(SdlWindowTest, NoDisplayIsAnErrorUnlessADriverWithoutOneWasAskedFor) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "this machine has a display";
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // Copied because changing the environment can invalidate the pointer getenv returned.
    const std::string before = chosen ? chosen : "";
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    auto libraries = SdlLibraries::start(error);
    EXPECT_FALSE(libraries);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    libraries.reset();
    // Naming a driver that needs no display makes the same start succeed. A previous choice is put
    // back; otherwise the offscreen driver stays set for the rest of the process.
    setenv("SDL_VIDEODRIVER", before.empty() ? "offscreen" : before.c_str(), 1);
    libraries = SdlLibraries::start(error);
    EXPECT_TRUE(libraries) << error;
}

} // namespace
} // namespace lt
