/*
 * Checks how many shots a firing produces, how hard they hit, where they fly and what happens when
 * they touch an enemy. Most tests skip the turret's own search and interval by handing it a target
 * and firing directly, then read the live projectiles or step until they arrive. Shots come from a
 * pool, so a finished shot is an inactive entity and not a destroyed one. Chances are set to 0 or
 * 1, which takes the luck out of the results.
 */
#include "BattleFixture.h"

#include "battle/TurretProjectile.h"
#include "game/FloatingText.h"
#include "platform/render/TextRenderer.h"

namespace battle_test {
namespace {

// The firing rules of the turret and the flight and hits of its shots.
class TurretFireTest : public BattleFixture {
protected:
    // Puts the battle into play without waves, so the enemies are the ones a test spawns. A test
    // that calls build again for a new case must repeat this step itself.
    void SetUp() override {
        BattleFixture::SetUp();
        playWithoutWaves();
    }
    // Aims at an enemy and fires once, right now.
    void fireAt(EnemyController& enemy) {
        turret().currentTarget = lt::Ref<EnemyController>(enemy);
        turret().currentState = TurretController::STATE::ATTACK;
        turret().Fire();
    }
};

// The first three values are the chances of a multi-shot, a critical and a second shot. The rest
// is what one firing must then produce.
struct KindCase {
    double multi, crit, second;
    size_t shots; // at once
    float speed;  // of the first shot
    float damage; // of the first shot, attack 10
    bool isCrit;
    int sounds;
    size_t laterShots; // 0.1 s later
};

TEST_F(TurretFireTest, EachFiringKindFollowsItsRatesOfZeroAndOne) {
    const KindCase cases[] = {
        {0, 0, 0, 1, 0.1f, 10, false, 1, 0}, // normal
        {0, 0, 1, 1, 0.1f, 10, false, 1, 1}, // normal, then the second shot
        {0, 1, 1, 1, 0.15f, 25, true, 1, 0}, // critical: never a second shot
        {1, 1, 1, 3, 0.1f, 10, false, 0, 0}, // multi-shot: nothing else, no sound
    };
    for (const KindCase& c : cases) {
        build();
        playWithoutWaves();
        setATK(5, c.multi);
        setATK(6, 3);
        setATK(7, c.crit);
        setATK(8, 1.5);
        setATK(3, c.second);
        setATK(4, 0.5);
        EnemyController& target = spawn("Walker", {2, 0, 0});
        spawn("Walker", {0, 2, 0});
        spawn("Walker", {-2, 0, 0});
        spawn("Walker", {0, -2, 0});
        // One frame lets the turret find a target but not fire yet, so the shots counted below
        // come from fireAt alone.
        steps(1);
        fireAt(target);
        auto shots = live<TurretProjectile>();
        // Stops the test on a wrong count, since the lines below read the first shot.
        ASSERT_EQ(shots.size(), c.shots) << c.multi << c.crit << c.second;
        EXPECT_FLOAT_EQ(shots[0]->moveSpeed, c.speed);
        EXPECT_FLOAT_EQ(shots[0]->attack, c.damage);
        EXPECT_EQ(shots[0]->isCrit, c.isCrit);
        EXPECT_EQ(sounds.count(BattleSounds::SFX::TURRET_SHOT), c.sounds);
        // No frame passes between the firing and this check, so now is still the time of the shot.
        EXPECT_DOUBLE_EQ(turret().nextFire, now() + turret().shootingRate)
            << "every kind spends the interval";
        steps(framesFor(0.1f));
        // The difference counts only new shots because the early ones are still in flight: at 0.1
        // or 0.15 a frame they have not reached enemies 2 units away.
        EXPECT_EQ(live<TurretProjectile>().size() - shots.size(), c.laterShots);
        if (c.laterShots) {
            EXPECT_FLOAT_EQ(live<TurretProjectile>().back()->attack, 5) << "attack × ATK[4]";
        }
    }
}

struct MultiCase {
    double targets;
    size_t shots;
};

TEST_F(TurretFireTest, AMultiShotAimsAtTheRoundedNumberOfEnemiesFoundFirst) {
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. Nine is limited by the five
    // enemies present, and zero fires nothing even though the multi-shot was chosen.
    for (const MultiCase c : {MultiCase{2.5, 2}, {3.5, 4}, {3, 3}, {9, 5}, {0, 0}}) {
        build();
        playWithoutWaves();
        setATK(5, 1);
        setATK(6, c.targets);
        std::vector<EnemyController*> enemies;
        for (int i = 0; i < 5; ++i)
            enemies.push_back(&spawn("Walker", {-2.0f + static_cast<float>(i), 1.5f, 0}));
        steps(1);
        // The held target is the enemy spawned last, yet the shots go to the enemies in spawn
        // order. Holding a target gives it no priority in a multi-shot.
        fireAt(*enemies[4]);
        const auto shots = live<TurretProjectile>();
        ASSERT_EQ(shots.size(), c.shots) << c.targets;
        for (size_t i = 0; i < shots.size(); ++i) {
            const lt::Vec3 aim =
                (enemies[i]->entity().position() - turret().firePoint->position()).normalized();
            EXPECT_NEAR(shots[i]->moveDirection.x, aim.x, 1e-5) << "shot " << i << " goes to enemy " << i;
            EXPECT_NEAR(shots[i]->moveDirection.y, aim.y, 1e-5);
        }
    }
}

struct BonusCase {
    double crit;
    float distance;
    float damage;
};

TEST_F(TurretFireTest, TheCloseRangeBonusCountsForNormalShotsOnly) {
    // The bonus of 0.5 makes 10 × 1.5 = 15 up to a limit somewhere between 0.6 and 0.7. The
    // critical at 0.5 does 10 × (1 + 1) = 20, without the bonus.
    const BonusCase cases[] = {{0, 0.5f, 15}, {0, 0.6f, 15}, {0, 0.7f, 10}, {1, 0.5f, 20}};
    for (const BonusCase& c : cases) {
        build();
        playWithoutWaves();
        setATK(12, 0.5);
        setATK(7, c.crit);
        setATK(8, 1);
        EnemyController& enemy = spawn("Walker", {c.distance, 0, 0});
        // Fired before any frame passes, so the enemy still stands at the exact distance of the
        // case.
        fireAt(enemy);
        EXPECT_FLOAT_EQ(live<TurretProjectile>().at(0)->attack, c.damage) << c.crit << " at " << c.distance;
    }
}

TEST_F(TurretFireTest, ShotsMoveAFixedDistancePerFrameWhateverTheGameSpeed) {
    for (float speed : {1.0f, 2.0f}) {
        build();
        playWithoutWaves();
        scene().time().timeScale = speed;
        EnemyController& enemy = spawn("Walker", {0, 2.5f, 0});
        fireAt(enemy);
        TurretProjectile& shot = *live<TurretProjectile>().at(0);
        const lt::Vec3 start = shot.entity().position();
        steps(5);
        // Five frames of 0.1 each give 0.5 at both speeds. A flight scaled by game time would
        // cover twice that at double speed.
        EXPECT_NEAR(shot.entity().position().y - start.y, 0.5f, 1e-5) << speed;
        EXPECT_NEAR(shot.entity().rotation(), 90, 1e-3) << "the sprite points along the flight";
    }
}

TEST_F(TurretFireTest, TheSecondShotGoesToWhateverTargetTheTurretHoldsWhenItLeaves) {
    setATK(3, 1);
    setATK(4, 1);
    EnemyController& first = spawn("Walker", {0, 2, 0});
    EnemyController& second = spawn("Walker", {0, -2, 0});
    fireAt(first);
    // The target changes during the 0.1 s between the two shots. The second shot must look it up
    // when it leaves and not remember the one from the firing.
    turret().currentTarget = lt::Ref<EnemyController>(second);
    steps(framesFor(0.1f));
    const auto shots = live<TurretProjectile>();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_LT(shots[1]->moveDirection.y, 0) << "aimed at the new target below";
}

TEST_F(TurretFireTest, NoSecondShotLeavesWhenTheTargetIsGone) {
    setATK(3, 1);
    EnemyController& target = spawn("Walker", {0, 2, 0});
    fireAt(target);
    target.Die();
    steps(framesFor(0.1f));
    EXPECT_EQ(live<TurretProjectile>().size(), 1u) << "the dead target is not read";
}

TEST_F(TurretFireTest, AShotHurtsTheFirstEnemyItTouchesAndGoesBackToThePool) {
    EnemyController& enemy = spawn("Walker", {0, 1.2f, 0});
    fireAt(enemy);
    // The entity is remembered now because live no longer lists the shot once it is back in the
    // pool.
    lt::Entity& shot = live<TurretProjectile>().at(0)->entity();
    // Thirty frames at 0.1 are a reach of 3, far more than the 1.2 to the enemy.
    steps(30);
    EXPECT_FLOAT_EQ(enemy.HP, 40);
    EXPECT_FALSE(shot.activeSelf()) << "returned to the pool";
    EXPECT_EQ(scene().pool().idleCount(*turret().turretProjectile), 1u);
    fireAt(enemy);
    // Comparing addresses proves that the second firing reuses the same entity and creates no new
    // one.
    EXPECT_EQ(&live<TurretProjectile>().at(0)->entity(), &shot) << "and taken from it again";
}

TEST_F(TurretFireTest, TwoShotsOnAnEnemyKilledInTheSameFrameHurtItOnce) {
    EnemyController& enemy = spawn("Walker", {0, 1.2f, 0});
    enemy.HP = 5;
    fireAt(enemy);
    fireAt(enemy);
    // The pointers stay usable after a shot has hit, because going back to the pool only
    // deactivates its entity.
    const auto shots = live<TurretProjectile>();
    ASSERT_EQ(shots.size(), 2u);
    steps(30);
    EXPECT_EQ(game().currentKilledEnemy, 1) << "one death only";
    EXPECT_FALSE(shots[0]->entity().activeSelf());
    EXPECT_TRUE(shots[1]->entity().activeSelf()) << "the second shot found nothing to hit and flies on";
}

TEST_F(TurretFireTest, AShotOverlappingTwoEnemiesHurtsOnlyOne) {
    EnemyController& a = spawn("Walker", {0, 1.2f, 0});
    EnemyController& b = spawn("Walker", {0.05f, 1.2f, 0});
    fireAt(a);
    steps(30);
    // Which of the two is hit does not matter, so only the sum is checked: two walkers of 50 less
    // one hit of 10.
    EXPECT_FLOAT_EQ(a.HP + b.HP, 90);
}

TEST_F(TurretFireTest, AKillingHitShowsNoHitEffectButACriticalKillStillShowsItsText) {
    setATK(7, 1);
    setATK(8, 1);
    EnemyController& enemy = spawn("Walker", {0, 1.2f, 0});
    enemy.HP = 5;
    fireAt(enemy);
    steps(10); // the hit comes within 7 frames; its effect would last 0.3 s
    EXPECT_EQ(game().currentKilledEnemy, 1);
    int hitFx = 0;
    int critTexts = 0;
    for (const auto& root : scene().roots()) {
        // Idle pooled entities stay among the roots and may be left over from earlier effects, so
        // only active ones count.
        if (!root->activeInHierarchy()) continue;
        hitFx += root->name == "HitFx";
        // The text itself is compared, so other floating texts that a kill may raise are not
        // counted as criticals.
        if (auto* text = root->getComponent<FloatingText>())
            critTexts += text->contentText && text->contentText->text == Battle::text("LAB_CRIT_PER");
    }
    EXPECT_EQ(hitFx, 0);
    EXPECT_EQ(critTexts, 1);
}

TEST_F(TurretFireTest, ANonKillingHitShowsItsEffect) {
    EnemyController& enemy = spawn("Walker", {0, 1.2f, 0});
    fireAt(enemy);
    // Long enough for the shot to arrive and short enough for the effect still to be showing.
    steps(10);
    int hitFx = 0;
    for (const auto& root : scene().roots())
        hitFx += root->activeInHierarchy() && root->name == "HitFx";
    EXPECT_EQ(hitFx, 1);
}

TEST_F(TurretFireTest, StrayShotsAreCollectedOutsideTheMap) {
    EnemyController& enemy = spawn("Walker", {0, 2, 0});
    fireAt(enemy);
    // With its only target dead, the shot has nothing to hit and flies on until it leaves the map.
    enemy.Die();
    steps(framesFor(2));
    EXPECT_TRUE(live<TurretProjectile>().empty());
}

TEST_F(TurretFireTest, TheTurretFiresWhenTheIntervalIsDueInGameTime) {
    setATK(2, 2);
    // Brings the new rate of 2 a second into effect before the enemy appears, which makes the
    // interval 0.5 s.
    turret().UpdateAttack();
    spawn("Walker", {0, 2, 0});
    scene().time().timeScale = 2;
    steps(framesFor(2.0f) + 2);
    // One frame to find the target, then one firing every 0.5 s of game time: 0, 0.5, 1, 1.5, 2.
    EXPECT_EQ(sounds.count(BattleSounds::SFX::TURRET_SHOT), 5);
}

} // namespace
} // namespace battle_test
