#include "app/WindowedGame.h"

#include "app/GameContent.h"
#include "app/LaunchOptions.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/HeadlessDrivers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

// The first frame of two starts on one data folder: the second reads back the large rasters
// the first kept there, one fewer rasterisation for each kept file.
TEST(WindowedGameTest, TheNextStartReadsTheFirstFramesLargeRastersFromTheDataFolder) {
    lt::useHeadlessDrivers();
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lt-windowed-game-rasters";
    std::filesystem::remove_all(data);
    lt::HeadlessPlatform::Options platformOptions;
    platformOptions.dataFolder = data;
    platformOptions.assetsFolder = content.assetsFolder;
    platformOptions.seed = 3;
    lt::HeadlessPlatform platform(platformOptions);
    const LaunchOptions launch;
    long rasterised[2] = {0, 0};
    for (long& count : rasterised) {
        std::string error;
        auto game = WindowedGame::Open(launch, content.assetsFolder, platform, error);
        ASSERT_TRUE(game) << error;
        game->StartSession(content, launch);
        game->app().renderFrame(game->session().scene());
        count = game->app().renderer().sprites().rasterisations();
    }
    const auto kept = std::distance(std::filesystem::directory_iterator(data / "sprite-cache"), {});
    EXPECT_GT(kept, 0);
    EXPECT_EQ(rasterised[1], rasterised[0] - kept);
    std::filesystem::remove_all(data);
}

} // namespace
