/*
 * Plays a battle on the shipped content frame by frame and compares the barrel's rotation with the
 * direction from the fire point to the current target, in degrees.
 */
#include "app/ContactSheetStage.h"
#include "battle/Battle.h"
#include "battle/EnemyController.h"
#include "battle/TurretController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The shipped turret's barrel turns to each shot's target; the rules never read it.
TEST(BarrelAimTest, TheBarrelPointsAtTheEnemyTheTurretShootsAt) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    ContactSheetStage stage(content, lt::SystemLanguage::English);
    stage.Battle(0.5f);
    TurretController& turret = *stage.session().battle().turret;
    ASSERT_TRUE(turret.barrel);
    EXPECT_FLOAT_EQ(turret.barrel->rotation(), 0);
    int aimed = 0;
    // Gives up after 1800 frames, so a turret that never aims fails the count below.
    for (int frame = 0; frame < 60 * 30 && aimed < 3; ++frame) {
        const float before = turret.barrel->rotation();
        stage.Frames(1);
        const EnemyController* target = turret.currentTarget.get();
        // An unchanged rotation means no new aim to judge in this frame.
        if (!target || turret.barrel->rotation() == before) continue;
        const lt::Vec3 d = target->entity().position() - turret.firePoint->position();
        const float towards = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
        // Whole turns do not count as an error: 359 against 1 gives 358, and the shorter way round
        // is then 2.
        float off = std::fmod(std::abs(turret.barrel->rotation() - towards), 360.0f);
        off = std::min(off, 360.0f - off);
        EXPECT_LT(off, 5.0f) << "barrel at " << turret.barrel->rotation() << ", target at " << towards;
        ++aimed;
    }
    EXPECT_EQ(aimed, 3);
}

} // namespace
