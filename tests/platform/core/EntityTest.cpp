/*
 * Checks the entity tree: how transforms combine through parents, how entities are found by path,
 * how parents change, and how components are looked up by class. Every test builds a small tree in
 * a fresh scene and reads it back directly, without stepping the scene. World values are computed
 * through rotations, so they are compared with a small tolerance.
 */
#include "platform/core/Entity.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Collider.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A behaviour, one made from it, and one whose class is not Cloneable under its own name.
class Walker : public BehaviourOf<Walker> {};
// Names Walker as the class it is made from, so a search for a Walker or a Behaviour also finds a
// Runner.
class Runner : public Cloneable<Runner, Walker> {};
// Derives plainly, without Cloneable, to show that the lookup can still tell a Sprinter from the
// Runner it is made from.
class Sprinter : public Runner {};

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
    // (2, 2) to (2, 4). Any other order would end elsewhere.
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
    // Leaving the parent keeps the world position, so the local one has to be recomputed from the
    // parent's turn and shift.
    child.setParent(nullptr);
    expectNear(child.position(), {3, -2, 0});
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(EntityTest, RightCanBeSetAndRead) {
    Entity& e = scene.createEntity("e");
    // The direction need not have length 1: (0, -3) reads back as (0, -1), an angle of -90
    // degrees.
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
    // The opposite axis reverses the turn, so the same 90 degrees bring the ball back to where it
    // began.
    ball.rotateAround({0, 0, 0}, {0, 0, -1}, 90);
    expectNear(ball.position(), {1, 0, 0});
}

TEST_F(EntityTest, FindWalksAPathOfNames) {
    Entity& root = scene.createEntity("Generator");
    Entity& ring = scene.createEntity("Ring", &root);
    Entity& spawn = scene.createEntity("Spawn3", &ring);
    // A path given to an entity starts at its children, while a path given to the scene starts
    // with the name of a root.
    EXPECT_EQ(root.find("Ring/Spawn3"), &spawn);
    EXPECT_EQ(scene.find("Generator/Ring/Spawn3"), &spawn);
    EXPECT_EQ(root.find("Ring/Missing"), nullptr);
    EXPECT_EQ(root.child(0), &ring);
}

// Accepting this would make a loop of a and b, cut off from the scene. The call leaves both
// parents as they were.
TEST_F(EntityTest, ReparentingUnderOwnDescendantIsRefused) {
    Entity& a = scene.createEntity("a");
    Entity& b = scene.createEntity("b", &a);
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(EntityTest, AComponentIsFoundByItsOwnClassAndByEveryClassItIsMadeFrom) {
    Entity& walking = scene.createEntity("walking");
    walking.addComponent<Walker>();
    Entity& running = scene.createEntity("running");
    // Added before the Runner, so the searches for Runner and Walker have to pass over a component
    // that does not match.
    running.addComponent<BoxCollider>();
    running.addComponent<Runner>();
    Entity& sprinting = scene.createEntity("sprinting");
    sprinting.addComponent<Sprinter>();
    struct Case {
        const char* entity;
        // Whether a lookup by each class should find something on that entity.
        bool walker, runner, sprinter, behaviour, collider, box, circle;
    };
    // A match works towards base classes and not down from them: "walking" has no Runner, and a
    // BoxCollider is found as a Collider but not as a CircleCollider.
    const Case cases[] = {
        {"walking", true, false, false, true, false, false, false},
        {"running", true, true, false, true, true, true, false},
        {"sprinting", true, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entity);
        const Entity& e = *scene.find(c.entity);
        EXPECT_EQ(e.getComponent<Walker>() != nullptr, c.walker);
        EXPECT_EQ(e.getComponent<Runner>() != nullptr, c.runner);
        EXPECT_EQ(e.getComponent<Sprinter>() != nullptr, c.sprinter);
        EXPECT_EQ(e.getComponent<Behaviour>() != nullptr, c.behaviour);
        EXPECT_EQ(e.getComponent<Collider>() != nullptr, c.collider);
        EXPECT_EQ(e.getComponent<BoxCollider>() != nullptr, c.box);
        EXPECT_EQ(e.getComponent<CircleCollider>() != nullptr, c.circle);
    }
    // The object found is the component itself, whichever class it was asked as.
    EXPECT_EQ(static_cast<Walker*>(running.getComponent<Runner>()), running.getComponent<Walker>());
    // Both pointers are brought to the same base type first, so that equal addresses mean the same
    // object.
    EXPECT_EQ(static_cast<Collider*>(running.getComponent<BoxCollider>()), running.getComponent<Collider>());
}

} // namespace
} // namespace lt
