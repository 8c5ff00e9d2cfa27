/*
 * Starts the windowed game twice on one data folder, with headless drivers and a fixed seed, and
 * draws a single frame each time. The sprite counters read after each frame are then compared with
 * the number of .raster files on disk, which ties together what was kept, what was not rasterised
 * again and what was read ahead.
 */
#include "app/WindowedGame.h"

#include "app/GameContent.h"
#include "app/LaunchOptions.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/HeadlessDrivers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

// The first frame of two starts on one data folder: the second reads back, ahead, the large
// rasters the first kept there, one fewer rasterisation for each kept file.
TEST(WindowedGameTest, TheNextStartReadsTheFirstFramesLargeRastersFromTheDataFolder) {
    lt::useHeadlessDrivers();
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lt-windowed-game-rasters";
    // Rasters left by an earlier run would be found by the first start too, and readAhead[0] would
    // not be 0.
    std::filesystem::remove_all(data);
    lt::HeadlessPlatform::Options platformOptions;
    platformOptions.dataFolder = data;
    platformOptions.assetsFolder = content.assetsFolder;
    platformOptions.seed = 3;
    lt::HeadlessPlatform platform(platformOptions);
    const LaunchOptions launch;
    long rasterised[2] = {0, 0}, readAhead[2] = {0, 0};
    for (int start = 0; start < 2; ++start) {
        std::string error;
        auto game = WindowedGame::Open(launch, content.assetsFolder, platform, error);
        ASSERT_TRUE(game) << error;
        game->StartSession(content, launch);
        game->app().renderFrame(game->session().scene());
        rasterised[start] = game->app().renderer().sprites().rasterisations();
        readAhead[start] = game->app().renderer().sprites().rasters().foundAhead();
    }
    long kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "sprite-cache"))
        kept += entry.path().extension() == ".raster" ? 1 : 0;
    // With no kept file the equalities below would hold for two starts that share nothing.
    EXPECT_GT(kept, 0);
    EXPECT_EQ(rasterised[1], rasterised[0] - kept);
    EXPECT_EQ(readAhead[0], 0);
    EXPECT_EQ(readAhead[1], kept) << "all of them, read ahead while the scene was built";
    std::filesystem::remove_all(data);
}

} // namespace
