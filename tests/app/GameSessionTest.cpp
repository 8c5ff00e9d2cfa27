#include "app/GameSession.h"

#include "game/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The board covers the bottom of the view during a run, so the camera looks below the turret;
// every world's map must still cover all the camera shows.
TEST(GameSessionTest, TheCameraLooksWhereTheBattleLayoutSaysAndEveryMapFillsItsView) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::HeadlessPlatform::Options options;
    options.assetsFolder = LT_ASSETS_DIR;
    lt::HeadlessPlatform platform(options);
    GameSession session(content, platform.services(), {});

    const lt::Camera* camera = lt::Camera::main(session.scene());
    ASSERT_NE(camera, nullptr);
    const lt::Vec3 centre = camera->entity().position();
    EXPECT_EQ(centre, content.battleLayout.camera.position);
    ASSERT_FALSE(session.game().mapList.empty());
    for (const lt::Ref<lt::Entity>& map : session.game().mapList) {
        const lt::SpriteRenderer* picture = map->getComponent<lt::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_LE(std::abs(map->position().x - centre.x),
                  (picture->size.x - camera->viewWidth()) / 2 + 1e-4f);
        EXPECT_LE(std::abs(map->position().y - centre.y),
                  picture->size.y / 2 - camera->orthographicSize + 1e-4f);
    }
}

} // namespace
