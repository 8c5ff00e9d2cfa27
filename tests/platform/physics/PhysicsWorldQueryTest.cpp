/*
 * Checks which colliders a circle query returns and in what order, then compares the contacts of a
 * whole step with a plain test of every pair. The query tests go through one helper that turns the
 * colliders found into entity names, so an expectation fixes both membership and order. The
 * comparison fills a field from a fixed seed, works out the expected messages with nested loops
 * and repeats this for several cell sizes, so the result may not depend on how the grid divides
 * the space.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsScene.h"
#include "support/CaseName.h"

#include <random>
#include <utility>

namespace lt {
namespace {

constexpr uint32_t everyLayer = 0xFFFFFFFFu;

class PhysicsWorldQuery : public PhysicsScene {
protected:
    // Kept as a member so that a test can put something into the list before a query and look at
    // the raw result after it.
    std::vector<Collider*> found;

    // Keeps the order of the world's answer and does not sort, since the order is part of what the
    // tests check.
    std::vector<std::string> query(Vec3 centre, float radius, uint32_t mask = everyLayer) {
        scene.physics().overlapCircle(centre, radius, mask, found);
        std::vector<std::string> names;
        for (Collider* c : found)
            names.push_back(c->entity().name);
        return names;
    }
};

using Names = std::vector<std::string>;

struct EdgeCase {
    const char* name;
    bool circleTarget;
    Vec3 at;
    float queryRadius;
    bool found;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << "{" << c.name << ", " << (c.circleTarget ? "circle" : "box") << " at (" << c.at.x << ", "
         << c.at.y << "), radius " << c.queryRadius << "}";
}

class PhysicsWorldQueryEdge : public PhysicsWorldQuery, public ::testing::WithParamInterface<EdgeCase> {};

// Targets: a circle of radius 0.5 or a unit box; the query circle is at the origin.
TEST_P(PhysicsWorldQueryEdge, FindsTargetsTouchingTheRadius) {
    const EdgeCase& c = GetParam();
    if (c.circleTarget)
        circle("target", c.at, 0.5f, false);
    else
        box("target", c.at, {1, 1, 0});
    EXPECT_EQ(query({0, 0}, c.queryRadius), c.found ? Names{"target"} : Names{});
}

// Touching counts as found. The circle at (3, 4) is 5 away, so with radius 0.5 it is reached at
// 4.5 and missed at 4.49. The near corner of the box at (1, 1) is (0.5, 0.5), about 0.707 away:
// 0.70 misses and 0.71 hits, although a test against bounding squares would accept both. A radius
// of 0 is valid and finds a box around the point.
INSTANTIATE_TEST_SUITE_P(Table, PhysicsWorldQueryEdge,
                         ::testing::Values(EdgeCase{"CircleTouching", true, {3, 4}, 4.5f, true},
                                           EdgeCase{"CircleJustOut", true, {3, 4}, 4.49f, false},
                                           EdgeCase{"CircleContainingCentre", true, {0.25f, 0}, 0.01f, true},
                                           EdgeCase{"BoxSideTouching", false, {2, 0}, 1.5f, true},
                                           EdgeCase{"BoxSideJustOut", false, {2, 0}, 1.49f, false},
                                           EdgeCase{"BoxBelowTouching", false, {0, -2}, 1.5f, true},
                                           EdgeCase{"BoxCornerOut", false, {1, 1}, 0.70f, false},
                                           EdgeCase{"BoxCornerIn", false, {1, 1}, 0.71f, true},
                                           EdgeCase{"BoxAroundCentre", false, {0.2f, 0.2f}, 0, true}),
                         CaseName());

TEST_F(PhysicsWorldQuery, RadiusCountsTheEntityScale) {
    Entity& big = box("big", {2, 0}, {1, 1, 0});
    big.setLocalScale({-3, 1, 1}); // flipped and three times as wide: its left side is at 0.5
    Entity& round = circle("round", {0, 3}, 0.5f);
    // The larger axis scale decides the radius, 0.5 * 4 = 2; the x scale alone would give 0.25.
    round.setLocalScale({0.5f, 4, 1}); // radius 2: reaches down to 1
    EXPECT_EQ(query({0, 0}, 0.5f), Names{"big"});
    EXPECT_EQ(query({0, 0}, 1.0f), (Names{"big", "round"}));
    EXPECT_EQ(query({0, 0}, 0.49f), Names{});
}

TEST_F(PhysicsWorldQuery, OnlyLayersOfTheMask) {
    box("ground", {0, 0}).layer = 0;
    box("enemy", {0.5f, 0}).layer = 8;
    box("boss", {0, 0.5f}).layer = 9;
    circle("shot", {0, 0}).layer = 10;
    // Bit n of the mask stands for layer n, so a mask of 0 matches nothing.
    EXPECT_EQ(query({0, 0}, 1, 1u << 8), Names{"enemy"});
    EXPECT_EQ(query({0, 0}, 1, (1u << 8) | (1u << 9)), (Names{"enemy", "boss"}));
    EXPECT_EQ(query({0, 0}, 1, 0), Names{});
    EXPECT_EQ(query({0, 0}, 1), (Names{"ground", "enemy", "boss", "shot"}));
}

// The order is the registration order, not the distance, and stays so as things move.
TEST_F(PhysicsWorldQuery, OrderIsRegistrationOrder) {
    Entity& far = box("far", {2, 0});
    box("near", {0.5f, 0});
    box("middle", {-1, 0});
    EXPECT_EQ(query({0, 0}, 3), (Names{"far", "near", "middle"}));
    far.setPosition({0, 0});
    scene.step();
    EXPECT_EQ(query({0, 0}, 3), (Names{"far", "near", "middle"}));
}

TEST_F(PhysicsWorldQuery, OrderSurvivesRemovals) {
    box("a", {0, 0});
    Entity& b = box("b", {0, 0});
    box("c", {0, 0});
    scene.destroy(&b);
    scene.step();
    // Added after b has gone. If the newcomer took over the free place, the order would be a, d,
    // c.
    box("d", {0, 0});
    scene.step();
    EXPECT_EQ(query({0, 0}, 1), (Names{"a", "c", "d"}));
}

TEST_F(PhysicsWorldQuery, ClearsTheCallersListAndSeesMovesAtOnce) {
    Entity& enemy = box("enemy", {5, 5});
    // A leftover null would be dereferenced by the loop in query(), so the list must be emptied
    // even when nothing is found.
    found.push_back(nullptr);
    EXPECT_EQ(query({0, 0}, 1), Names{});
    EXPECT_TRUE(found.empty());
    // No step follows, so the query has to read the current transform and not a position stored at
    // the last step.
    enemy.setPosition({0.5f, 0});
    EXPECT_EQ(query({0, 0}, 1), Names{"enemy"});
}

TEST_F(PhysicsWorldQuery, NegativeOrNonFiniteQueryFindsNothing) {
    box("enemy", {0, 0});
    EXPECT_EQ(query({0, 0}, -1), Names{});
    // Comparisons with NaN are false, so a check for a negative radius alone would let this
    // through.
    EXPECT_EQ(query({0, 0}, std::numeric_limits<float>::quiet_NaN()), Names{});
    EXPECT_EQ(query({std::numeric_limits<float>::infinity(), 0}, 1), Names{});
}

// The grid must find exactly what testing every pair finds, whatever the cell size:
// shapes spanning many cells, shapes on cell edges and a shape far off the field.
class PhysicsWorldAgainstEveryPair : public PhysicsScene, public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsWorldAgainstEveryPair, ReportsTheSameContactsInTheSameOrder) {
    scene.physics().setCellSize(GetParam());
    // The engine's sequence is fixed by the standard but the distributions' results are not, so
    // the expectation is computed below rather than written out.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-3, 3), y(-5.5f, 5.5f), size(0.05f, 0.6f);
    std::vector<Entity*> all;
    for (int i = 0; i < 150; ++i) {
        std::string name = std::string("e").append(std::to_string(i));
        // Braces evaluate their elements from left to right, so x is drawn before y on every
        // compiler.
        Vec3 at{x(random), y(random)};
        if (i % 3 == 0)
            all.push_back(&circle(name, at, size(random) / 2, i % 2 == 0));
        else
            all.push_back(&box(name, at, {size(random), size(random), 0}, i % 4 == 0));
        // Spreads the shapes over layers 0 to 4, so that turning off the pair 1 and 2 below
        // removes some contacts.
        all.back()->layer = i % 5;
    }
    all.push_back(&box("wall", {0, -6}, {8, 0.5f, 0}));
    all.push_back(&box("stray", {400, -900}, {1, 1, 0}, true));
    all.push_back(&circle("aura", {0, 0}, 2.5f));
    scene.physics().setLayerCollision(1, 2, false);

    Heard expected;
    // With i below j, pairs come out by their earlier collider and then the later one, which is
    // the dispatch order, provided that the list is filled in creation order.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            Collider &a = colliderOf(*all[i]), &b = colliderOf(*all[j]);
            if (!a.isTrigger && !b.isTrigger) continue;
            if (!scene.physics().layersCollide(all[i]->layer, all[j]->layer)) continue;
            if (!a.worldShape().overlaps(b.worldShape())) continue;
            expected.push_back(all[i]->name + ">" + all[j]->name);
            expected.push_back(all[j]->name + ">" + all[i]->name);
        }
    // Guards against an empty comparison: over 50 pairs must touch, at two messages each.
    ASSERT_GT(expected.size(), 100u);
    EXPECT_EQ(stepAndHear(), expected);
}

// At 0.05, the smallest side a random shape can have, shapes spread over many cells; at 50 a cell
// is larger than the whole field of about 6 by 11.
INSTANTIATE_TEST_SUITE_P(CellSizes, PhysicsWorldAgainstEveryPair,
                         ::testing::Values(0.05f, 0.3f, 1.0f, 2.5f, 50.0f));

} // namespace
} // namespace lt
