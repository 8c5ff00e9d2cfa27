/*
 * Checks how a collider turns its own settings and its entity's transform into a world shape, and
 * when it takes part in physics. The tests build entities with the fixture's box and circle
 * helpers, change scale, position or state, then ask the collider again. Shapes and samples are
 * worked out from the entity's current state at each call, so a change shows at once without a
 * step of the scene.
 */
#include "platform/core/Collider.h"

#include "platform/physics/PhysicsScene.h"

namespace lt {
namespace {

class ColliderOnEntity : public PhysicsScene {};

TEST_F(ColliderOnEntity, BoxScalesWithTheEntityAndItsParents) {
    Entity& parent = scene.createEntity("parent");
    parent.setLocalScale({2, 2, 1});
    Entity& enemy = box("enemy", {0, 0}, {0.5f, 0.25f, 0});
    enemy.setParent(&parent);
    enemy.setLocalScale({-1, 3, 1});
    // Set after the parent and as a world position, so the parent's scale of 2 does not move the
    // box: the shape is expected at exactly (1, 2).
    enemy.setPosition({1, 2});
    ColliderShape shape = colliderOf(enemy).worldShape();
    EXPECT_EQ(shape.kind, ColliderShape::Kind::Box);
    EXPECT_FLOAT_EQ(shape.x, 1);
    EXPECT_FLOAT_EQ(shape.y, 2);
    EXPECT_FLOAT_EQ(shape.halfWidth, 0.5f);   // 0.5 * |-1 * 2| / 2
    EXPECT_FLOAT_EQ(shape.halfHeight, 0.75f); // 0.25 * 3 * 2 / 2
}

TEST_F(ColliderOnEntity, CircleTakesTheLargerScale) {
    Entity& fireball = circle("fireball", {3, -1}, 0.25f);
    fireball.setLocalScale({0.5f, -4, 1});
    ColliderShape shape = colliderOf(fireball).worldShape();
    EXPECT_EQ(shape.kind, ColliderShape::Kind::Circle);
    // The radius is 0.25 times the larger of |0.5| and |-4|, which is 1. A circle stays a circle
    // under uneven scale, and the sign is dropped.
    EXPECT_FLOAT_EQ(shape.radius(), 1.0f);
    EXPECT_FLOAT_EQ(shape.x, 3);
}

TEST_F(ColliderOnEntity, OffsetIsInTheEntitysAxes) {
    Entity& enemy = box("enemy", {1, 1});
    enemy.setLocalScale({-2, 1, 1});
    colliderOf(enemy).offset = {0.5f, 0.25f, 0};
    ColliderShape shape = colliderOf(enemy).worldShape();
    // Here x is 1 + 0.5 * -2 = 0, and on the next line y is 1 + 0.25 * 1 = 1.25. Unlike the size,
    // the offset keeps the sign of the scale.
    EXPECT_FLOAT_EQ(shape.x, 0); // flipped: the offset points left, twice as far
    EXPECT_FLOAT_EQ(shape.y, 1.25f);
}

TEST_F(ColliderOnEntity, NegativeRadiusIsAPoint) {
    Entity& odd = circle("odd", {0, 0}, -1);
    EXPECT_FLOAT_EQ(colliderOf(odd).worldShape().radius(), 0);
}

TEST_F(ColliderOnEntity, ParticipatesOnlyWhileEnabledActiveAndAlive) {
    Entity& enemy = box("enemy", {0, 0});
    Collider& collider = colliderOf(enemy);
    EXPECT_TRUE(collider.participates());
    collider.setEnabled(false);
    EXPECT_FALSE(collider.participates());
    collider.setEnabled(true);
    enemy.setActive(false);
    EXPECT_FALSE(collider.participates());
    enemy.setActive(true);
    EXPECT_TRUE(collider.participates());
    // Destroying counts at once: the collider is out before the scene takes another step.
    scene.destroy(&enemy);
    EXPECT_FALSE(collider.participates());
}

TEST_F(ColliderOnEntity, SampleIsWhereItLiesNowWhileItParticipates) {
    Entity& enemy = box("enemy", {1, 2});
    enemy.layer = 3;
    Collider& collider = colliderOf(enemy);
    PhysicsBody::Sample sample;
    ASSERT_TRUE(collider.sample(sample));
    EXPECT_EQ(sample.shape.kind, ColliderShape::Kind::Box);
    EXPECT_FLOAT_EQ(sample.shape.x, 1);
    EXPECT_EQ(sample.layer, 3);
    EXPECT_FALSE(sample.isTrigger);
    EXPECT_EQ(sample.owner, &enemy);
    enemy.setPosition({4, 5});
    ASSERT_TRUE(collider.sample(sample));
    EXPECT_FLOAT_EQ(sample.shape.y, 5);
    enemy.setActive(false);
    // A marker value: if the refused call below wrote to the sample, the 9 would be replaced by
    // the entity's layer, 3.
    sample.layer = 9;
    EXPECT_FALSE(collider.sample(sample));
    EXPECT_EQ(sample.layer, 9); // left as it was
}

TEST_F(ColliderOnEntity, CopyKeepsSettingsButNotTheWorld) {
    Entity& original = scene.createEntity("original");
    auto& circleCollider = original.addComponent<CircleCollider>();
    circleCollider.radius = 0.3f;
    circleCollider.isTrigger = false;
    circleCollider.setEnabled(false);
    auto copy = circleCollider.clone();
    auto& copied = static_cast<CircleCollider&>(*copy);
    EXPECT_FLOAT_EQ(copied.radius, 0.3f);
    EXPECT_FALSE(copied.isTrigger);
    EXPECT_FALSE(copied.enabled());
    // One collider is registered although two objects exist: cloning adds none, and the original
    // still counts while disabled.
    EXPECT_EQ(scene.physics().colliderCount(), 1u);
    // never attached, so leaving must not touch the original's registration
    copied.detached();
    EXPECT_EQ(scene.physics().colliderCount(), 1u);
}

} // namespace
} // namespace lt
