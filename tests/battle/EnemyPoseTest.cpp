/*
 * Checks which picture an enemy's sprite shows for the flags in its Animator. A test sets flags,
 * steps the scene and reads the sprite's name, which is the sprite set followed by _walk1, _walk2
 * or _attack. Copies, pooled enemies and an enemy that loses its Animator take the same path, to
 * show that a pose follows the flags of its own entity. A new entity needs a step for its
 * first-frame hooks before its picture can be relied on.
 */
#include "battle/EnemyPose.h"
#include "battle/Animator.h"

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

// An enemy's look: a sprite, its animation flags and the pose showing them.
lt::Entity& addEnemy(lt::Entity& enemy) {
    enemy.addComponent<lt::SpriteRenderer>();
    enemy.addComponent<Animator>();
    auto& pose = enemy.addComponent<EnemyPose>();
    pose.SetSpriteSet("enemy_orc");
    // A walking picture lasts 0.25 s of game time; the waits in the tests are worked out from
    // this.
    pose.stepSeconds = 0.25f;
    return enemy;
}

const std::string& pictureOf(const lt::Entity& enemy) {
    return enemy.getComponent<lt::SpriteRenderer>()->sprite.str();
}

Animator& flagsOf(const lt::Entity& enemy) {
    return *enemy.getComponent<Animator>();
}

class EnemyPoseTest : public testing::Test {
protected:
    EnemyPoseTest() {
        enemy = &addEnemy(scene.createEntity("Enemy"));
        sprite = enemy->getComponent<lt::SpriteRenderer>();
        flags = &flagsOf(*enemy);
        // Gets the first-frame hooks out of the way, so a test starts with a working pose.
        scene.step();
    }
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 frames, and 0.125 s, or 7.5, gives 8.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            scene.step();
    }
    // An inactive enemy to copy, as the battle keeps its kinds.
    lt::Entity& makeTemplate() {
        lt::Entity& kind = addEnemy(scene.createEntity("Kind"));
        kind.setActive(false);
        return kind;
    }

    lt::Scene scene{lt::Services{}};
    // The scene owns what these three point to, so they are valid only until it is destroyed
    // there.
    lt::Entity* enemy = nullptr;
    lt::SpriteRenderer* sprite = nullptr;
    Animator* flags = nullptr;
};

TEST_F(EnemyPoseTest, StandingShowsTheFirstWalkingPicture) {
    seconds(1);
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk1");
}

TEST_F(EnemyPoseTest, WalkingAlternatesItsTwoPicturesInGameTime) {
    flags->SetBool(Animator::FLAG::Walk, true);
    scene.time().timeScale = 2;
    seconds(0.1f); // 0.2 s of game time
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk1");
    // Game time reaches 0.4 s, within the second picture's 0.25 to 0.5 s. The 8 frames after that
    // bring it to about 0.67 s, where the first picture is back.
    seconds(0.1f);
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk2");
    seconds(0.125f);
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk1");
}

TEST_F(EnemyPoseTest, AttackingShowsTheAttackPicture) {
    flags->SetBool(Animator::FLAG::Walk, true);
    // Walk stays on, so attacking has to win over walking.
    flags->SetBool(Animator::FLAG::Attack, true);
    scene.step();
    EXPECT_EQ(sprite->sprite, "enemy_orc_attack");
    flags->SetBool(Animator::FLAG::Attack, false);
    scene.step();
    // rfind with position 0 tests the beginning of the name only, so either walking picture will
    // do.
    EXPECT_EQ(sprite->sprite.str().rfind("enemy_orc_walk", 0), 0u);
}

TEST_F(EnemyPoseTest, AFlagSetDuringTheFrameShowsInThatFramesUpdate) {
    struct SetsAttack : lt::BehaviourOf<SetsAttack> {
        Animator* flags = nullptr;
        void onUpdate() override { flags->SetBool(Animator::FLAG::Attack, true); }
    };
    // Created before the pose's entity, so its update runs first in the frame.
    lt::Scene ordered{lt::Services{}};
    auto& setter = ordered.createEntity("Rules").addComponent<SetsAttack>();
    lt::Entity& enemy = addEnemy(ordered.createEntity("Enemy"));
    // Has to be set before the first step, because onUpdate uses the pointer without a check.
    setter.flags = &flagsOf(enemy);
    ordered.step(); // first-frame hooks
    ordered.step();
    EXPECT_EQ(pictureOf(enemy), "enemy_orc_attack");
}

TEST_F(EnemyPoseTest, ACopyStartsFromItsTemplatesFlagsAndIsDrivenByItsOwnAnimator) {
    lt::Entity& kind = makeTemplate();
    flagsOf(kind).SetBool(Animator::FLAG::Attack, true);
    lt::Entity& first = scene.instantiate(kind, {});
    // A copy of a copy, made before either has been stepped, so the flag must pass through both.
    lt::Entity& second = scene.instantiate(first, {});
    scene.step();
    scene.step();
    EXPECT_EQ(pictureOf(first), "enemy_orc_attack");
    EXPECT_EQ(pictureOf(second), "enemy_orc_attack");
    // If the two shared an animator, or the pose still used its original's, this change would show
    // on the wrong entity.
    flagsOf(second).SetBool(Animator::FLAG::Attack, false);
    scene.step();
    EXPECT_EQ(pictureOf(first), "enemy_orc_attack");
    EXPECT_EQ(pictureOf(second), "enemy_orc_walk1");
}

TEST_F(EnemyPoseTest, ACopyNotShownYetLeavesItsOriginalsPoseAlone) {
    lt::Entity& hidden = scene.createEntity("Hidden");
    hidden.setActive(false);
    // Under an inactive parent the copy is not active in the hierarchy, so its pose is not updated
    // until the parent is switched on.
    lt::Entity& copy = scene.instantiate(*enemy, {}, &hidden);
    flagsOf(copy).SetBool(Animator::FLAG::Attack, true);
    scene.step();
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk1");
    hidden.setActive(true);
    scene.step();
    scene.step();
    EXPECT_EQ(pictureOf(copy), "enemy_orc_attack");
}

TEST_F(EnemyPoseTest, APooledEnemyTakenAgainShowsTheFlagsSetSince) {
    lt::Entity& kind = makeTemplate();
    lt::Entity& enemy = scene.pool().take(kind, {});
    scene.step();
    scene.step();
    EXPECT_EQ(pictureOf(enemy), "enemy_orc_walk1");
    scene.pool().giveBack(enemy);
    flagsOf(enemy).SetBool(Animator::FLAG::Attack, true);
    scene.step();
    EXPECT_EQ(pictureOf(enemy), "enemy_orc_walk1"); // an idle one is not updated
    lt::Entity& again = scene.pool().take(kind, {});
    ASSERT_EQ(&again, &enemy);
    // One step is enough this time, as the entity had its first frames after the earlier take.
    scene.step();
    EXPECT_EQ(pictureOf(again), "enemy_orc_attack");
    flagsOf(again).SetBool(Animator::FLAG::Attack, false);
    scene.step();
    EXPECT_EQ(pictureOf(again), "enemy_orc_walk1");
}

TEST_F(EnemyPoseTest, WithoutItsAnimatorThePoseStandsAsItWas) {
    flags->SetBool(Animator::FLAG::Walk, true);
    seconds(0.1f);
    scene.destroy(flags);
    // The component is gone after the next step, so the pointer must not be used again.
    flags = nullptr;
    scene.step(); // the animator goes at the end of this frame
    // A copy of the name, so that a later change of picture shows as a difference.
    const std::string standing = sprite->sprite.str();
    for (int quarter = 0; quarter < 4; ++quarter) {
        // As long as one walking picture, so a pose that still ran would change in these waits.
        seconds(0.25f);
        EXPECT_EQ(sprite->sprite, standing);
    }
}

} // namespace
