#include "battle/EnemyPose.h"
#include "battle/Animator.h"

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

class EnemyPoseTest : public testing::Test {
protected:
    EnemyPoseTest() {
        lt::Entity& enemy = scene.createEntity("Enemy");
        sprite = &enemy.addComponent<lt::SpriteRenderer>();
        flags = &enemy.addComponent<Animator>();
        auto& pose = enemy.addComponent<EnemyPose>();
        pose.SetSpriteSet("enemy_orc");
        pose.stepSeconds = 0.25f;
        scene.step();
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            scene.step();
    }

    lt::Scene scene{lt::Services{}};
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
    seconds(0.1f);
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk2");
    seconds(0.125f);
    EXPECT_EQ(sprite->sprite, "enemy_orc_walk1");
}

TEST_F(EnemyPoseTest, AttackingShowsTheAttackPicture) {
    flags->SetBool(Animator::FLAG::Walk, true);
    flags->SetBool(Animator::FLAG::Attack, true);
    scene.step();
    EXPECT_EQ(sprite->sprite, "enemy_orc_attack");
    flags->SetBool(Animator::FLAG::Attack, false);
    scene.step();
    EXPECT_EQ(sprite->sprite.str().rfind("enemy_orc_walk", 0), 0u);
}

} // namespace
