/*
 * Checks entity transforms and the parent tree. The tests build small hierarchies in a scene that
 * has no services set, then compare world positions and directions with values worked out by hand.
 * Others look entities up by path and try a parent change that must be refused.
 */
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

// Rotations go through floating-point sines and cosines, so the results are compared with a small
// tolerance.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class EntityTest : public ::testing::Test {
protected:
    Scene scene{Services{}};
};

TEST_F(EntityTest, ChildPositionFollowsParentTranslationRotationAndScale) {
    Entity& parent = scene.createEntity("turret");
    Entity& firePoint = scene.createEntity("firePoint", &parent);
    firePoint.setLocalPosition({1, 0, 0});
    parent.setPosition({2, 2, 0});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2, 1});
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // (2, 2) to (2, 4). The direction below keeps length 1 despite the scale.
    expectNear(firePoint.position(), {2, 4, 0});
    expectNear(firePoint.right(), {0, 1, 0});
    expectNear(firePoint.toLocal(firePoint.position()), {0, 0, 0});
}

TEST_F(EntityTest, SettingWorldPositionUnderAParentKeepsTheWorldPoint) {
    Entity& parent = scene.createEntity("p");
    parent.setPosition({1, 1, 0});
    parent.setLocalRotation(45);
    Entity& child = scene.createEntity("c", &parent);
    child.setPosition({3, -2, 0});
    expectNear(child.position(), {3, -2, 0});
    // Leaving the parent changes the local values, not the place in the world.
    child.setParent(nullptr);
    expectNear(child.position(), {3, -2, 0});
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(EntityTest, RightCanBeSetAndRead) {
    Entity& e = scene.createEntity("e");
    // The length is dropped: (0, -3) becomes the unit vector (0, -1), an angle of -90 degrees.
    e.setRight({0, -3, 0});
    expectNear(e.right(), {0, -1, 0});
    EXPECT_NEAR(e.rotation(), -90, 1e-4f);
}

TEST_F(EntityTest, RotateAroundAPointMovesAndTurns) {
    Entity& ball = scene.createEntity("ball");
    ball.setPosition({1, 0, 0});
    ball.rotateAround({0, 0, 0}, {0, 0, 1}, 90);
    expectNear(ball.position(), {0, 1, 0});
    EXPECT_NEAR(ball.rotation(), 90, 1e-4f);
    // The opposite axis reverses the turn, so the ball returns to its start.
    ball.rotateAround({0, 0, 0}, {0, 0, -1}, 90);
    expectNear(ball.position(), {1, 0, 0});
}

TEST_F(EntityTest, FindWalksAPathOfNames) {
    Entity& root = scene.createEntity("Generator");
    Entity& ring = scene.createEntity("Ring", &root);
    Entity& spawn = scene.createEntity("Spawn3", &ring);
    EXPECT_EQ(root.find("Ring/Spawn3"), &spawn);
    // A path from the scene begins with the root's name; one from an entity begins with its
    // child's.
    EXPECT_EQ(scene.find("Generator/Ring/Spawn3"), &spawn);
    EXPECT_EQ(root.find("Ring/Missing"), nullptr);
    EXPECT_EQ(root.child(0), &ring);
}

TEST_F(EntityTest, ReparentingUnderOwnDescendantIsRefused) {
    Entity& a = scene.createEntity("a");
    Entity& b = scene.createEntity("b", &a);
    // Accepting this would make a loop of a and b with no root, and any walk up the parents would
    // not end.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

} // namespace
} // namespace lt
