/*
 * Checks the camera's conversions between world, canvas and screen against a canvas of 720 by 1280
 * pixels. World and screen y grow upwards while canvas y grows downwards, so the corners are
 * tested as well as the centre.
 */
#include "platform/render/Camera.h"

#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Scene scene{Services{}};
    // Initialised from the scene, so it must stay declared after it.
    Camera& camera = scene.createEntity("camera").addComponent<Camera>();
};

TEST_F(CameraTest, ShowsTenUnitsTallAndFivePointSixTwoFiveWideOnTheCanvas) {
    // 1280 pixels over 10 units give 128 per unit, and 720 / 128 = 5.625 units of width.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 128);
    EXPECT_FLOAT_EQ(camera.viewWidth(), 5.625f);
    EXPECT_EQ(camera.worldToCanvas({0, 0}), (Vec2{360, 640}));
    EXPECT_EQ(camera.worldToCanvas({-2.8125f, 5}), (Vec2{0, 0}));
    EXPECT_EQ(camera.worldToCanvas({2.8125f, -5}), (Vec2{720, 1280}));
}

TEST_F(CameraTest, CanvasAndWorldConvertBothWaysAroundAMovedCamera) {
    camera.entity().setPosition({1.5f, -2, -10});
    // This is half the visible height: 8 units now, so 160 pixels per unit.
    camera.orthographicSize = 4;
    for (Vec3 world : {Vec3{0, 0}, Vec3{1.5f, -2}, Vec3{-3.25f, 7.5f}, Vec3{10, -10}}) {
        Vec3 back = camera.canvasToWorld(camera.worldToCanvas(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        EXPECT_EQ(back.z, 0);
    }
    EXPECT_EQ(camera.worldToCanvas({1.5f, -2}), (Vec2{360, 640}));
}

TEST_F(CameraTest, ScreenPointsCountUpFromTheBottomEdge) {
    // The z of 1000 must not affect the result.
    Vec3 topLeft = camera.screenToWorld({0, camera.pixelHeight(), 1000});
    EXPECT_FLOAT_EQ(topLeft.x, -2.8125f);
    EXPECT_FLOAT_EQ(topLeft.y, 5);
    Vec3 bottomRight = camera.screenToWorld({camera.pixelWidth(), 0, 0});
    EXPECT_FLOAT_EQ(bottomRight.x, 2.8125f);
    EXPECT_FLOAT_EQ(bottomRight.y, -5);
}

} // namespace
} // namespace lt
