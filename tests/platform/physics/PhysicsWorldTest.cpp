/*
 * Checks which overlaps the physics world reports, how often and in what order, and which settings
 * it accepts. A pair is heard when it begins to touch, at least one side is a trigger, the two
 * belong to different entities and their layers may collide. Most tests place boxes, which are
 * plain unless told otherwise, and circles, which are triggers, then compare the result of
 * stepAndHear() with an exact list. Several layouts aim at the grid search: long walls, dense
 * crowds and non-finite numbers. The last two tests use a bare PhysicsWorld without a scene.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsScene.h"
#include "support/CaseName.h"

#include <functional>
#include <limits>

namespace lt {
namespace {

class PhysicsWorldContacts : public PhysicsScene {};

TEST_F(PhysicsWorldContacts, BeginIsHeardOnceByBothSides) {
    circle("shot", {0, 0});
    box("enemy", {0.3f, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "enemy>shot"}));
    // The two still overlap, but a lasting contact is not reported again.
    EXPECT_EQ(stepAndHear(), Heard{});
    EXPECT_EQ(stepAndHear(), Heard{});
}

TEST_F(PhysicsWorldContacts, CollidersFollowEntitiesMovedBySetPosition) {
    Entity& shot = circle("shot", {-2, 0});
    box("enemy", {1, 0});
    float x = -2;
    Heard all;
    // Forty moves of 0.1 carry the shot from -2 to about 2, well past the enemy, so a missed touch
    // ends the loop with an empty list instead of running on.
    for (int frame = 0; frame < 40 && all.empty(); ++frame) {
        x += 0.1f;
        shot.setPosition({x, 0});
        all = stepAndHear();
    }
    // At x = 0.6 the circle's edge is at 0.7, short of the box; at 0.7 it is at 0.8 and touches.
    // The tolerance of 0.11 allows for one such move.
    EXPECT_EQ(all, (Heard{"shot>enemy", "enemy>shot"}));
    // first touch: the circle's edge reaches the box's left side at 0.75
    EXPECT_NEAR(x, 0.65f, 0.11f);
}

TEST_F(PhysicsWorldContacts, SeparatingAndTouchingAgainBeginsAgain) {
    Entity& shot = circle("shot", {0, 0});
    box("enemy", {0, 0});
    EXPECT_EQ(stepAndHear().size(), 2u);
    shot.setPosition({3, 0});
    // Parting is silent: the list holds beginnings only.
    EXPECT_EQ(stepAndHear(), Heard{});
    shot.setPosition({0.1f, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "enemy>shot"}));
}

TEST_F(PhysicsWorldContacts, ChildColliderFollowsItsParent) {
    Entity& turret = scene.createEntity("turret");
    Entity& muzzle = circle("muzzle", {0, 0});
    muzzle.setParent(&turret);
    muzzle.setLocalPosition({1, 0});
    box("enemy", {3, 0});
    EXPECT_EQ(stepAndHear(), Heard{});
    // The muzzle sits 1 to the right of its parent, so it comes to 2.8, inside the enemy's left
    // side at 2.75. Its own local position is not touched.
    turret.setPosition({1.8f, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"muzzle>enemy", "enemy>muzzle"}));
}

// Walls many cells long stay out of the grid; they still meet whatever crosses them, at
// either end and across several cells, a plain wall only triggers, and each pair once.
TEST_F(PhysicsWorldContacts, LongWallsMeetWhatCrossesThem) {
    box("shotAtLeftEnd", {-6, 0.2f}, {0.1f, 0.1f, 0}, true);
    box("enemyAtRightEnd", {6, 0}, {0.1f, 0.1f, 0}, false);
    box("wideShot", {0, 0}, {2.5f, 0.1f, 0}, true); // covers several cells of both walls
    // Touches nothing: its lower edge is at 1.85, while the trigger wall ends at 0.7.
    box("enemyAbove", {0, 2}, {0.3f, 0.3f, 0}, false);
    box("triggerWall", {0, 0.3f}, {12.5f, 0.8f, 0}, true);
    // Its top is at 0.1, so it misses the shot at the left end, which starts at 0.15. It does
    // overlap the enemy at the right end, but both are plain and stay silent.
    box("plainWall", {0, -0.3f}, {12.5f, 0.8f, 0}, false);
    box("crossWall", {6, 0}, {0.4f, 12, 0}, true);
    box("farWall", {0, 40}, {12, 0.4f, 0}, true); // beyond everything else
    EXPECT_EQ(
        stepAndHear(),
        (Heard{"shotAtLeftEnd>triggerWall", "triggerWall>shotAtLeftEnd", "enemyAtRightEnd>triggerWall",
               "triggerWall>enemyAtRightEnd", "enemyAtRightEnd>crossWall", "crossWall>enemyAtRightEnd",
               "wideShot>triggerWall", "triggerWall>wideShot", "wideShot>plainWall", "plainWall>wideShot",
               "triggerWall>plainWall", "plainWall>triggerWall", "triggerWall>crossWall",
               "crossWall>triggerWall", "plainWall>crossWall", "crossWall>plainWall"}));
    EXPECT_EQ(stepAndHear(), Heard{});
}

// Shots that meet neither each other nor enemies leave the trigger grid unsearched by
// themselves; a large plain wall still searches it.
TEST_F(PhysicsWorldContacts, LargeBodySearchesTheGridTheSmallTriggersSkip) {
    scene.physics().setLayerCollision(1, 1, false);
    scene.physics().setLayerCollision(0, 1, false);
    // The layer is set after the collider was added, so the step has to go by the layer as it
    // stands then.
    box("enemy", {0, 0}).layer = 0;
    circle("shot", {0.1f, 0}).layer = 1;
    circle("otherShot", {0.2f, 0}).layer = 1;
    box("wall", {0, 0}, {8, 8, 0}).layer = 2;
    // The enemy overlaps all three others and is still absent: layers 0 and 1 are kept apart, and
    // it and the wall are both plain.
    EXPECT_EQ(stepAndHear(), (Heard{"shot>wall", "wall>shot", "otherShot>wall", "wall>otherShot"}));
    // The shots have overlapped since the first step, but their contact begins only once the
    // matrix allows it.
    scene.physics().setLayerCollision(1, 1, true);
    colliderOf(*scene.find("wall")).setEnabled(false);
    EXPECT_EQ(stepAndHear(), (Heard{"shot>otherShot", "otherShot>shot"}));
}

// A trigger over a crowd finds it cell by cell; registered from the top right down, the
// crowd comes out of the cells in the reverse of registration order, and still the pairs
// follow registration.
TEST_F(PhysicsWorldContacts, TriggerOverACrowdHearsItInRegistrationOrder) {
    circle("blast", {0, 0}, 1.4f);
    Heard expected;
    for (int i = 0; i < 64; ++i) {
        const std::string name = "enemy" + std::to_string(i);
        // Columns run right to left and rows top to bottom: enemy 0 is at (0.8, 0.8), enemy 10 at
        // (0.4, 0.6) and enemy 63 at (-0.6, -0.6). The farthest corner, (0.85, 0.85), is about 1.2
        // from the centre, so the blast of radius 1.4 covers them all.
        box(name, {0.8f - 0.2f * static_cast<float>(i % 8), 0.8f - 0.2f * static_cast<float>(i / 8)},
            {0.1f, 0.1f, 0});
        expected.push_back("blast>" + name);
        expected.push_back(name + ">blast");
    }
    EXPECT_EQ(stepAndHear(), expected);
}

// Numbers from a fault would poison the grid; such colliders meet nothing, and the others
// still meet each other.
TEST_F(PhysicsWorldContacts, CollidersAtNaNOrInfinityMeetNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    circle("shot", {0, 0});
    box("lost", {nan, 0});
    box("faraway", {inf, 0}, {0.5f, 0.5f, 0}, true);
    // Centred on the others with an infinite width, it would overlap them by plain comparison of
    // edges.
    box("endless", {0, 0}, {inf, 1, 0});
    box("enemy", {0.1f, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "enemy>shot"}));
}

TEST_F(PhysicsWorldContacts, TwoPlainCollidersNeverReport) {
    box("enemyA", {0, 0});
    box("enemyB", {0.1f, 0});
    EXPECT_EQ(stepAndHear(), Heard{});
}

TEST_F(PhysicsWorldContacts, TwoTriggersReport) {
    circle("fireball", {0, 0});
    circle("shot", {0.1f, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"fireball>shot", "shot>fireball"}));
}

TEST_F(PhysicsWorldContacts, CollidersOfOneEntityDoNotTouchEachOther) {
    Entity& turret = box("turret", {0, 0});
    // A trigger and a plain collider would report each other, so only their shared entity keeps
    // them silent.
    turret.addComponent<CircleCollider>().isTrigger = true;
    EXPECT_EQ(stepAndHear(), Heard{});
}

// Pairs go by the registration order of their earlier collider, then the later one,
// whatever their positions; within a pair the earlier one hears first.
TEST_F(PhysicsWorldContacts, DispatchOrderFollowsRegistration) {
    circle("c", {0.2f, 0}, 0.3f);
    circle("a", {0.4f, 0}, 0.3f);
    // Leftmost but registered last. The pairs are therefore (c, a), (c, b), (a, b), which neither
    // the positions nor the names would give.
    box("b", {0, 0}, {1, 1, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"c>a", "a>c", "c>b", "b>c", "a>b", "b>a"}));
}

TEST_F(PhysicsWorldContacts, EveryEnabledBehaviourOfASideHears) {
    Entity& shot = circle("shot", {0, 0});
    auto& second = shot.addComponent<ContactRecorder>();
    // A recorder added by hand must be pointed at the fixture's log. With the one from circle()
    // the shot now has three, of which two are enabled.
    second.log = &log;
    auto& muted = shot.addComponent<ContactRecorder>();
    muted.log = &log;
    muted.setEnabled(false);
    box("enemy", {0, 0});
    EXPECT_EQ(stepAndHear(), (Heard{"shot>enemy", "shot>enemy", "enemy>shot"}));
}

struct LayerCase {
    const char* name;
    int shotLayer, enemyLayer;
    // Applied to the world's layer matrix after the colliders exist and before the first step.
    std::function<void(PhysicsWorld&)> matrix;
    // Both sides hear or neither does, so the test expects two lines or none.
    bool heard;
};

void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << "{" << c.name << ", shot on " << c.shotLayer << ", enemy on " << c.enemyLayer << "}";
}

class PhysicsWorldLayers : public PhysicsScene, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PhysicsWorldLayers, MatrixDecidesWhoTouches) {
    const LayerCase& c = GetParam();
    circle("shot", {0, 0}).layer = c.shotLayer;
    box("enemy", {0, 0}).layer = c.enemyLayer;
    c.matrix(scene.physics());
    EXPECT_EQ(stepAndHear().size(), c.heard ? 2u : 0u);
}

// Valid layers run from 0 to 31. The last two rows put the shot just outside, on 32 and -1, where
// it meets nothing although the matrix was left alone.
INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsWorldLayers,
    ::testing::Values(
        LayerCase{"DefaultsCollide", 3, 8, [](PhysicsWorld&) {}, true},
        LayerCase{"PairOff", 3, 8, [](PhysicsWorld& w) { w.setLayerCollision(3, 8, false); }, false},
        LayerCase{"PairOffGivenBackwards", 3, 8, [](PhysicsWorld& w) { w.setLayerCollision(8, 3, false); },
                  false},
        LayerCase{"OtherPairOff", 3, 8, [](PhysicsWorld& w) { w.setLayerCollision(3, 9, false); }, true},
        LayerCase{"SameLayerOff", 31, 31, [](PhysicsWorld& w) { w.setLayerCollision(31, 31, false); }, false},
        LayerCase{"OffThenOnAgain", 0, 1,
                  [](PhysicsWorld& w) {
                      w.setLayerCollision(0, 1, false);
                      // Given in the other order than the line before, and it must still undo it.
                      w.setLayerCollision(1, 0, true);
                  },
                  true},
        LayerCase{"LayerOutOfRange", 32, 1, [](PhysicsWorld&) {}, false},
        LayerCase{"NegativeLayer", -1, 1, [](PhysicsWorld&) {}, false}),
    CaseName());

TEST(PhysicsWorldLayerMatrix, IsSymmetricAndRejectsLayersOutOfRange) {
    PhysicsWorld world;
    EXPECT_TRUE(world.layersCollide(0, 31));
    world.setLayerCollision(4, 9, false);
    EXPECT_FALSE(world.layersCollide(4, 9));
    EXPECT_FALSE(world.layersCollide(9, 4));
    EXPECT_TRUE(world.layersCollide(4, 4));
    EXPECT_TRUE(world.layersCollide(9, 10));
    // Must be ignored and not spill into another pair: 40 wrapped to 32 layers would be 8, which
    // is why (1, 8) is checked below.
    world.setLayerCollision(40, 1, false);
    EXPECT_FALSE(world.layersCollide(40, 1));
    EXPECT_FALSE(world.layersCollide(1, -3));
    EXPECT_TRUE(world.layersCollide(1, 8));
}

TEST(PhysicsWorldCellSize, KeepsOnlyFinitePositiveSizes) {
    PhysicsWorld world;
    EXPECT_FLOAT_EQ(world.cellSize(), PhysicsWorld::defaultCellSize);
    world.setCellSize(0.25f);
    EXPECT_FLOAT_EQ(world.cellSize(), 0.25f);
    // Each bad value must leave the 0.25 set before. Infinity would pass a simple test for being
    // above zero, and NaN fails every comparison.
    for (float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        world.setCellSize(bad);
    EXPECT_FLOAT_EQ(world.cellSize(), 0.25f);
}

} // namespace
} // namespace lt
