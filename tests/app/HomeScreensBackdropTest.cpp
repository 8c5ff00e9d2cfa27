/*
 * Photographs a home screen twice with the battle camera in two places and counts the pixels that
 * differ. Shoot goes through a PNG file to get a picture in a known pixel format, and
 * DifferentPixels relies on that format.
 */
#include "app/ContactSheetStage.h"
#include "app/OffscreenCamera.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct ScreenCase {
    const char* name;
    const char* tab;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class HomeScreensBackdropTest : public testing::TestWithParam<ScreenCase> {
protected:
    // The process id and the name keep runs side by side from overwriting each other's file. The
    // loaded picture is converted to ARGB8888 so that one pixel is one Uint32; if loading fails
    // the result is null, which the test asserts against before comparing.
    Picture Shoot(ContactSheetStage& stage, const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("lt-backdrop-" + std::to_string(::getpid()) + "-" + name + ".png");
        std::string error;
        EXPECT_TRUE(camera->capture(stage.session().scene(), file, error)) << error;
        Picture picture(IMG_Load(file.string().c_str()));
        std::filesystem::remove(file);
        return Picture(picture ? SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                               : nullptr);
    }
    // Both pictures must be 32-bit and of the same size, as only the first one's width and height
    // bound the loops. The pitch is in bytes and the pointer steps in Uint32, hence the division:
    // a pitch of 2880 moves 720 pixels per row.
    static int DifferentPixels(const SDL_Surface& a, const SDL_Surface& b) {
        int different = 0;
        for (int y = 0; y < a.h; ++y) {
            const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
            const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
            for (int x = 0; x < a.w; ++x)
                different += rowA[x] != rowB[x];
        }
        return different;
    }

    // Must stay above the camera, whose initialiser writes into it; members are initialised in the
    // order they are declared.
    std::string error;
    std::unique_ptr<OffscreenCamera> camera = OffscreenCamera::open(LT_ASSETS_DIR, error);
};

// The battle's world stays drawn under the home screens (the turret waits there for the next
// run); each screen's own backdrop must hide it entirely, so looking elsewhere in the world
// changes not one pixel of the screen.
TEST_P(HomeScreensBackdropTest, NothingOfTheBattleShowsThroughTheScreen) {
    ASSERT_TRUE(camera) << error;
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    ContactSheetStage stage(content, lt::SystemLanguage::English);
    stage.Seconds(0.5f);
    stage.Tap(GetParam().tab);
    stage.Seconds(0.5f);
    Picture withTurret = Shoot(stage, std::string(GetParam().name) + "-turret");
    // Only the camera moves and the test steps no frame between the pictures, so an animation on
    // the screen is not mistaken for the battle showing through.
    lt::Entity& view = stage.session().game().mainCamera->entity();
    view.setPosition(view.position() + lt::Vec3{1.5f, 2.5f, 0});
    Picture elsewhere = Shoot(stage, std::string(GetParam().name) + "-elsewhere");
    ASSERT_TRUE(withTurret && elsewhere);
    EXPECT_EQ(DifferentPixels(*withTurret, *elsewhere), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeScreensBackdropTest,
                         testing::Values(ScreenCase{"Home", "BottomHomeTab.ChooseHome"},
                                         ScreenCase{"Factory", "BottomHomeTab.ChooseFactory"},
                                         ScreenCase{"Store", "BottomHomeTab.ChooseStore"}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
