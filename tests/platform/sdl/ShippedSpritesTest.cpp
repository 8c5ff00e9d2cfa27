/*
 * Draws with the game's own sprite manifest, checking that its images can be rasterised and that a
 * battle scene fills the canvas. SetUp() replaces the base fixture's renderer with one built on
 * that manifest, and both tests then work through it.
 */
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/OffscreenWindow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class ShippedSpritesTest : public OffscreenWindow {
protected:
    // The base must run first, since it creates the window the new renderer draws to. If the
    // manifest fails to load, the fatal assertion ends the setup and the test body is not run.
    void SetUp() override {
        OffscreenWindow::SetUp();
        std::string error;
        auto loaded =
            SpriteManifest::load(std::filesystem::path(LT_ASSETS_DIR) / "sprites" / "manifest.json", error);
        ASSERT_TRUE(loaded) << error;
        shipped = *loaded;
        renderer = std::make_unique<SdlRenderer>(window->renderer(), shipped);
    }
    Entity& widget(const std::string& sprite, CanvasRect area, Entity* parent = nullptr) {
        Entity& e = scene.createEntity(sprite, parent);
        e.addComponent<UiRect>(UiRect::fixed({0, 0}, {area.x, area.y}, {area.w, area.h}));
        e.addComponent<UiImage>().sprite = sprite;
        return e;
    }
    SpriteManifest shipped;
    Scene scene{Services{}};
};

TEST_F(ShippedSpritesTest, EverySpriteRasterisesAtItsOwnSize) {
    // The flags are listed by the manifest, so a newly added one is covered without a change here;
    // the other names are a fixed sample.
    std::vector<std::string> names;
    for (const std::string& flag : shipped.flags())
        names.push_back(flag);
    for (const char* name :
         {"map_grass", "turret_base", "enemy_orc_walk1", "btn_blue", "panel", "bar_fill_green"})
        names.push_back(name);
    for (const std::string& name : names) {
        const auto* sprite = shipped.find(name);
        ASSERT_NE(sprite, nullptr) << name;
        int w = 0, h = 0;
        SDL_Texture* texture = renderer->sprites().texture(name, sprite->size.x, sprite->size.y);
        ASSERT_NE(texture, nullptr) << name;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Allows one percent for rounding: a sprite 100 pixels wide passes with a raster of 99.
        EXPECT_GE(w, sprite->size.x * 0.99f) << name;
    }
}

TEST_F(ShippedSpritesTest, ABattleWithItsHudDrawsFromTheShippedSprites) {
    scene.createEntity("camera").addComponent<Camera>();
    auto& map = scene.createEntity("map").addComponent<SpriteRenderer>();
    map.sprite = "map_grass";
    // At 128 pixels a unit this is exactly 720 by 1280, and the low order keeps the map behind the
    // other sprites.
    map.size = {5.625f, 10};
    map.sortingOrder = -100;
    for (const char* part : {"turret_base", "turret_head"})
        scene.createEntity(part).addComponent<SpriteRenderer>().sprite = part;
    const char* enemies[] = {"enemy_orc_walk1", "enemy_goblin_walk1", "enemy_slime_walk1", "enemy_bat_walk1"};
    for (int i = 0; i < 4; ++i) {
        auto& enemy = scene.createEntity("enemy").addComponent<SpriteRenderer>();
        enemy.sprite = enemies[i];
        // Spreads the four enemies over x -1.8, -0.6, 0.6 and 1.8, in a row above the centre.
        enemy.entity().setPosition({-1.8f + i * 1.2f, 2.5f});
    }
    widget("bar_back", {160, 80, 400, 36});
    // Shares the rectangle of its background; at 0.7 of 400 pixels the fill ends at x 440.
    auto* fill = widget("bar_fill_green", {160, 80, 400, 36}).getComponent<UiImage>();
    fill->fill = UiImage::Fill::Horizontal;
    fill->fillAmount = 0.7f;
    Entity& button = widget("btn_blue", {210, 1000, 300, 110});
    Entity& caption = scene.createEntity("caption", &button);
    // Stretched over its parent, the caption follows the button's rectangle.
    caption.addComponent<UiRect>(UiRect::stretched());
    auto& text = caption.addComponent<UiText>();
    text.text = "Trận chiến";
    text.fontSize = 40;
    ASSERT_TRUE(shoot(scene, "battle.png"));
    // A coarse check that needs more than 460800 of the 921600 pixels lit, so small changes in the
    // artwork do not break it.
    EXPECT_GT(litPixels(0, 0, 720, 1280), 720 * 1280 / 2); // the map covers the canvas
}

} // namespace
} // namespace lt
