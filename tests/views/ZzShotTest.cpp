/*
 * Plays the game to chosen screens and writes each one as a PNG under /tmp/lt. SetUp opens a real
 * SDL window and renderer beside the fixture's own platform; each test then taps and steps the
 * scene, and shot() draws whatever state it has reached. There are no expectations here: the
 * pictures are the result.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include "platform/render/SpriteManifest.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "views/ViewsFixture.h"

namespace {
class ZzShot : public ViewsFixture {
protected:
    void shot(const std::string& name) {
        renderer->draw(scene);
        std::string error;
        window->capturePng("/tmp/lt/" + name + ".png", error);
    }
    // The order matters: SDL starts before the window opens, and the sprite renderer is built on
    // the window's own renderer.
    void SetUp() override {
        std::string error;
        libraries = lt::SdlLibraries::start(error);
        window = lt::SdlWindow::open({"shot", 720, 1280, false}, error);
        std::ifstream in(std::string(LT_ASSETS_DIR) + "/sprites/manifest.json");
        nlohmann::json j = nlohmann::json::parse(in);
        lt::SpriteManifest manifest;
        for (auto& [name, r] : j["sprites"].items())
            manifest.add(name, {std::filesystem::path(LT_ASSETS_DIR) / "sprites" / r["file"].get<std::string>(),
                                {r["width"].get<float>(), r["height"].get<float>()}, {0.5f, 0.5f}});
        renderer = std::make_unique<lt::SdlRenderer>(window->renderer(), manifest);
    }
    // Members are destroyed in reverse order, so the renderer goes before its window and the
    // window before the SDL libraries.
    std::unique_ptr<lt::SdlLibraries> libraries;
    std::unique_ptr<lt::SdlWindow> window;
    std::unique_ptr<lt::SdlRenderer> renderer;
};
TEST_F(ZzShot, Tut) {
    start();
    steps(20);
    shot("home_tut");
    tap("HomeView.GoBattle");
    steps(150);
    shot("hud_tut");
}
TEST_F(ZzShot, Screens) {
    finishTutorial();
    start();
    steps(20);
    tap("HomeView.GoBattle");
    steps(20);
    hud.GetRetrive();
    // Switched on directly, so the picture does not depend on play to activate it.
    hud.coinX4Random->setActive(true);
    steps(200);
    shot("hud");
    tap("GameView.ShowSetting");
    steps(20);
    shot("settings");
    game.BackToHome();
    steps(400);
    shot("home");
    tap("BottomHomeTab.ChooseStore");
    steps(20);
    ui.ShowNotice("ALERT_LACK_GEM");
    steps(20);
    shot("store");
    tap("BottomHomeTab.ChooseFactory");
    steps(20);
    shot("factory");
    tap("BottomHomeTab.ChooseHome");
    tap("HomeView.ShowTWUpView");
    steps(20);
    shot("twup");
}
} // namespace
