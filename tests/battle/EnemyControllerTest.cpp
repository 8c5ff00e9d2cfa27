/*
 * Puts enemies near a turret and follows them through walking, attacking, being slowed or stopped,
 * and dying. A test usually spawns an enemy, writes its timer, its HP or the game's state
 * directly, runs enough frames for the attack routine to finish, and then reads the turret's HP or
 * the game's counters. SetUp starts play without waves and gives the turret plenty of HP and no
 * attack, so changes come from the enemy under test. Upgrade values must be set before the spawn,
 * attack or InitTurret call that reads them.
 */
#include "BattleFixture.h"

#include "battle/Animator.h"
#include "battle/EnemyProjectile.h"
#include "platform/headless/HeadlessHaptics.h"

namespace battle_test {
namespace {

class EnemyControllerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        playWithoutWaves();
        setHP(0, 1000); // a turret that outlives every test
        setATK(0, 0);   // and whose shots do not hurt
        // Comes after the setters so that the turret starts with the values set above.
        turret().InitTurret();
    }
    // An enemy standing in range, its first attack due now.
    EnemyController& attacker(const std::string& kind = "Walker") {
        EnemyController& enemy = spawn(kind, {0.5f, 0, 0});
        // Skips the walk: with the state forced and nextFire already past on the game clock, the
        // next frame starts an attack.
        enemy.currentState = EnemyController::STATE::ATTACK;
        enemy.nextFire = 0;
        return enemy;
    }
    // Runs one attack of the enemy to its hit and returns the damage the turret took.
    float oneHit(EnemyController& enemy) {
        const float before = turret().HP;
        // Returned damage can kill the enemy during the steps below. The Ref turns false once it
        // is destroyed, whereas the plain reference would dangle.
        lt::Ref<EnemyController> alive(enemy);
        enemy.nextFire = 0;
        // One frame starts the attack, and the rest covers the 0.15 s until it hits.
        steps(1 + framesFor(0.15f));
        if (alive) alive->nextFire = 1e9; // no further attack
        return before - turret().HP;
    }
};

struct WaveCase {
    int wave;
    float hp;
    float attack;
    int coins;
};

TEST_F(EnemyControllerTest, StatsAndKillCoinsGrowWithTheWave) {
    // hp 50, atk 10, growth 0.1 a wave; 3 coins, 2 more every 5 waves.
    const WaveCase cases[] = {{0, 50, 10, 3}, {4, 70, 14, 3},   {5, 75, 15, 5},
                              {9, 95, 19, 5}, {10, 100, 20, 7}, {14, 120, 24, 7}};
    // At wave 14 the growth factor is 1 + 14 × 0.1 = 2.4, giving 120 HP and 24 attack. Coins grow
    // in whole steps: 14 / 5 is 2, so 3 + 2 × 2 = 7. The wave is set before the spawn because the
    // stats are worked out there.
    for (const WaveCase& c : cases) {
        generator().currentWave = c.wave;
        EnemyController& enemy = spawn("Walker", {3, 0, 0});
        EXPECT_FLOAT_EQ(enemy.HP, c.hp) << c.wave;
        EXPECT_FLOAT_EQ(enemy.attack, c.attack) << c.wave;
        EXPECT_EQ(enemy.baseKillCoin, c.coins) << c.wave;
    }
}

TEST_F(EnemyControllerTest, InitialisationWalksAtTheTurretFacingIt) {
    EnemyController& left = spawn("Walker", {-3, 4, 0});
    EnemyController& right = spawn("Shooter", {3, 0, 0});
    EXPECT_EQ(left.currentState, EnemyController::STATE::MOVE);
    // From (-3, 4) to the turret is (3, -4), of length 5, hence (0.6, -0.8).
    EXPECT_NEAR(left.moveDir.x, 0.6f, 1e-6);
    EXPECT_NEAR(left.moveDir.y, -0.8f, 1e-6);
    EXPECT_GT(left.entity().localScale().x, 0) << "the turret is to its right";
    EXPECT_LT(right.entity().localScale().x, 0);
    // This comes to 2.16 units.
    EXPECT_FLOAT_EQ(right.attackRange, 40 * 1.35f / 25) << "a ranged kind's own range";
    EXPECT_FLOAT_EQ(left.attackRange, game().enemyAttackRange);
    EXPECT_TRUE(left.entity().getComponent<Animator>()->GetBool(Animator::FLAG::Walk));
    EXPECT_DOUBLE_EQ(left.nextFire, 1.0) << "1 / the record's atkSpeed";
}

TEST_F(EnemyControllerTest, AWalkerStopsToAttackWithinRangeAndWalksInGameTime) {
    EnemyController& enemy = spawn("Walker", {2, 0, 0});
    // At 60 frames a second, 30 frames last 0.5 s, and the doubled time scale makes that 1 s. The
    // enemy covers 0.5 units, from 2 to 1.5.
    scene().time().timeScale = 2;
    steps(30); // 1 s of game time at 10 × 0.05 units a second
    EXPECT_NEAR(enemy.entity().position().x, 1.5f, 1e-4);
    seconds(3);
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::ATTACK);
    EXPECT_LE(enemy.entity().position().x, game().enemyAttackRange);
    const float standing = enemy.entity().position().x;
    seconds(1);
    EXPECT_FLOAT_EQ(enemy.entity().position().x, standing) << "an attacker never moves again";
}

TEST_F(EnemyControllerTest, ResistanceLowersEveryLaterAttackAgain) {
    setHP(2, 0.1);
    EnemyController& enemy = attacker();
    // Each hit first takes a tenth off the enemy's stored attack and then deals what is left: 10
    // becomes 9, then 8.1, then 7.29.
    EXPECT_NEAR(oneHit(enemy), 9, 1e-3);
    EXPECT_NEAR(oneHit(enemy), 8.1, 1e-3);
    EXPECT_NEAR(oneHit(enemy), 7.29, 1e-3);
}

TEST_F(EnemyControllerTest, ADodgeLeavesTheEnemyHarmlessForTheRestOfItsLife) {
    setHP(3, 1);
    EnemyController& enemy = attacker();
    EXPECT_FLOAT_EQ(oneHit(enemy), 0);
    // With dodging switched off again, a second hit of 0 can only come from the attack value that
    // the first dodge cleared.
    setHP(3, 0);
    EXPECT_FLOAT_EQ(oneHit(enemy), 0);
    EXPECT_FLOAT_EQ(enemy.attack, 0);
}

struct ReturnCase {
    double share;
    float hit;
    float attackAfter;
    float enemyHP;
};

TEST_F(EnemyControllerTest, ReturnedDamageHurtsTheAttackerAndLowersItsLaterAttacks) {
    // With a share of 0.2, 2 of the 10 damage go back: the turret takes 8, the attack stays at 8
    // and the enemy falls from 50 to 48. A full return differs: hit and attack become 0, yet the
    // enemy keeps its 50 HP.
    const ReturnCase cases[] = {{1, 0, 0, 50}, {0.5, 5, 5, 45}, {0.2, 8, 8, 48}};
    for (const ReturnCase& c : cases) {
        // HP[4] is the chance of a return, certain at 1, and HP[5] is the share returned.
        setHP(4, 1);
        setHP(5, c.share);
        EnemyController& enemy = attacker();
        EXPECT_FLOAT_EQ(oneHit(enemy), c.hit) << c.share;
        EXPECT_FLOAT_EQ(enemy.attack, c.attackAfter) << c.share;
        EXPECT_FLOAT_EQ(enemy.HP, c.enemyHP) << c.share;
        enemy.Die();
    }
}

TEST_F(EnemyControllerTest, AReturnThatKillsStillDeliversThatHitAndPays) {
    setHP(4, 1);
    setHP(5, 0.5);
    EnemyController& enemy = attacker();
    // Half of the 10 damage goes back, more than these 3 HP, so the enemy dies during its own
    // attack while the other 5 still land.
    enemy.HP = 3;
    const int coins = game().currentCoin;
    EXPECT_FLOAT_EQ(oneHit(enemy), 5);
    EXPECT_EQ(game().currentKilledEnemy, 1);
    // The kill is counted at once, but its coins arrive later, hence the wait.
    seconds(0.5f);
    EXPECT_EQ(game().currentCoin, coins + 3);
}

TEST_F(EnemyControllerTest, AttacksOverlapWhenTheIntervalIsShorterThanTheirRoutine) {
    EnemyController& enemy = attacker();
    enemy.attackSpeed = 0.1f;
    const float before = turret().HP;
    seconds(1.0f);
    // Attacks start every 0.1 s from now; those started by 0.85 s have hit.
    EXPECT_NEAR(before - turret().HP, 10 * 9, 1e-3) << "every started attack hits";
}

TEST_F(EnemyControllerTest, EachAttackVibratesWhenVibrationIsOn) {
    sounds.vibration = true;
    EnemyController& enemy = attacker();
    oneHit(enemy);
    // The cast relies on the fixture's scene using the headless haptics, which count impacts.
    EXPECT_EQ(static_cast<lt::HeadlessHaptics*>(scene().services().haptics)->mediumImpacts(), 1);
}

struct SlowCase {
    int unlock;
    float speed;
};

TEST_F(EnemyControllerTest, SlowingStartsWithTheSecondAttackSetAndIsDrawnAgainOnResume) {
    setATK(15, 1);
    setATK(16, 0.5);
    // The slow is certain and halves the speed, 10 × 0.5 = 5, but it takes effect only at unlock
    // level 2.
    for (const SlowCase c : {SlowCase{0, 10}, {1, 10}, {2, 5}}) {
        game().turretUnlockAtkLevel = c.unlock;
        EXPECT_FLOAT_EQ(spawn("Walker", {3, 0, 0}).moveSpeed, c.speed) << c.unlock;
    }
    // The unlock level is still 2 from the last case, so this enemy starts slowed.
    EnemyController& enemy = spawn("Walker", {3, 0, 0});
    game().currentState = GAME_STATE::GAME_OVER;
    steps(1);
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::IDLE);
    // Must change before play resumes, because the chance is drawn on the way back from IDLE to
    // MOVE.
    setATK(15, 0);
    game().currentState = GAME_STATE::PLAYING;
    steps(1);
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::MOVE);
    EXPECT_FLOAT_EQ(enemy.moveSpeed, 10) << "the slow chance was drawn again";
}

TEST_F(EnemyControllerTest, EnemiesStandIdleAfterTheTurretsDeathAndWalkOnAfterARevive) {
    EnemyController& enemy = spawn("Walker", {2, 0, 0});
    steps(10);
    game().currentState = GAME_STATE::GAME_OVER;
    steps(1);
    // Read after the frame in which the enemy notices the new state; from here on it must not move
    // at all.
    const lt::Vec3 stopped = enemy.entity().position();
    auto& animator = *enemy.entity().getComponent<Animator>();
    seconds(1);
    EXPECT_EQ(enemy.entity().position(), stopped);
    EXPECT_FALSE(animator.GetBool(Animator::FLAG::Walk));
    EXPECT_FALSE(animator.GetBool(Animator::FLAG::Attack));
    game().currentState = GAME_STATE::PLAYING;
    seconds(5);
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::ATTACK) << "back in range";
}

TEST_F(EnemyControllerTest, EnemiesStandIdleAfterAWin) {
    EnemyController& enemy = attacker();
    // No frame has run yet, so the attack that is already due must not start.
    game().currentState = GAME_STATE::WIN;
    const float before = turret().HP;
    seconds(2);
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::IDLE);
    EXPECT_FLOAT_EQ(turret().HP, before);
}

TEST_F(EnemyControllerTest, TheFirstAttackWaitsForTheRecordsRateOnTheGameClock) {
    seconds(2); // the clock is past 1 / atkSpeed
    // Just out of range: one frame's walk of 0.5 / 60, about 0.008 units, brings it to roughly
    // 0.547 and inside.
    EnemyController& enemy = spawn("Walker", {0.555f, 0, 0});
    const float before = turret().HP;
    steps(1); // comes within range
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::ATTACK);
    // nextFire is 1 s on the game clock, not 1 s after the spawn. The clock is past 2 s, so
    // nothing delays the attack.
    steps(1); // attack starts
    EXPECT_TRUE(enemy.entity().getComponent<Animator>()->GetBool(Animator::FLAG::Attack));
    steps(framesFor(0.15f));
    EXPECT_FLOAT_EQ(before - turret().HP, 10);
}

TEST_F(EnemyControllerTest, DeathPaysCountsHealsAndRemovesTheEnemy) {
    content.enemyConfig.enemyList[0].killGold = 4;
    content.enemyConfig.enemyList[0].killGoldRate = 1;
    // The changed record takes effect through a new build, so play and the turret have to be
    // started again.
    build();
    playWithoutWaves();
    setHP(6, 0.5);
    turret().InitTurret();
    // Leaves room to heal: the kill gives 50 × 0.5 = 25, for 75 in all.
    turret().HP = 50;
    EnemyController& enemy = spawn("Walker", {2, 0, 0});
    lt::Ref<EnemyController> ref(enemy);
    enemy.Damage(20);
    EXPECT_FLOAT_EQ(enemy.HP, 30);
    enemy.Damage(30);
    EXPECT_EQ(enemy.currentState, EnemyController::STATE::DIE);
    EXPECT_FLOAT_EQ(turret().HP, 75) << "life leak: the record's hp × HP[6]";
    enemy.Damage(30); // ignored once dead
    EXPECT_EQ(game().currentKilledEnemy, 1);
    steps(1);
    EXPECT_FALSE(ref) << "destroyed at the end of the frame";
    const int coins = game().currentCoin;
    seconds(1);
    EXPECT_EQ(game().currentCoin, coins + 3);
    EXPECT_EQ(game().goldInGame, 4) << "killGoldRate 1 always pays";
}

TEST_F(EnemyControllerTest, ABossKillCountsAsBoth) {
    spawn("Boss", {2, 0, 0}).Die();
    EXPECT_EQ(game().currentKilledEnemy, 1);
    EXPECT_EQ(game().currentKilledBoss, 1);
}

TEST_F(EnemyControllerTest, ARangedEnemyShootsAProjectileThatFliesPerFrameAndHitsTheTurret) {
    EnemyController& enemy = attacker("Shooter");
    // Within the Shooter's range of 2.16, yet far enough away for the shot to be seen in flight.
    enemy.entity().setPosition({2, 0, 0});
    steps(1 + framesFor(0.15f));
    auto shots = live<EnemyProjectile>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->moveSpeed, 0.035f);
    EXPECT_FLOAT_EQ(shots[0]->attack, 10);
    EXPECT_NEAR(shots[0]->moveDirection.x, -1, 0.01);
    const float before = turret().HP;
    lt::Ref<EnemyProjectile> shot(shots[0]);
    // At 0.035 units a frame, 60 frames carry the shot 2.1 units, enough to cover the 2 to the
    // turret.
    steps(60);
    EXPECT_FLOAT_EQ(before - turret().HP, 10);
    ASSERT_TRUE(shot) << "back in the pool on its hit, not destroyed";
    // The enemy attacks once a second, and about 70 frames have passed since the first attack
    // began, so a second shot is out. The single pointer, equal to the first, shows that it was
    // reused.
    EXPECT_EQ(live<EnemyProjectile>(), std::vector<EnemyProjectile*>{shot.get()})
        << "the next shot is the same one";
}

TEST_F(EnemyControllerTest, AnEnemyShotStillFlyingAtTheReturnHomeGoesWithTheRun) {
    EnemyController& enemy = attacker("Shooter");
    enemy.entity().setPosition({2, 0, 0});
    steps(1 + framesFor(0.15f));
    // at(0) throws if no shot is flying, so the test cannot pass on an empty scene.
    lt::Ref<EnemyProjectile> shot(live<EnemyProjectile>().at(0));
    game().BackToHome();
    steps(2);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->entity().activeSelf()) << "back in the pool";
}

} // namespace
} // namespace battle_test
