#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/HeadlessDrivers.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/services/LogCapture.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST(SdlWindowTest, TheShippedIconIsReadAndAMissingOneIsLogged) {
    useHeadlessDrivers();
    std::string error;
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

} // namespace
} // namespace lt
