/*
 * Checks the turret's health, shield, range, targeting and death by setting single stats, stepping
 * the battle frame by frame and reading the turret, the HUD and the sounds. Stats are set by slot
 * number through setHP and setATK. They reach the turret through its InitTurret or Update methods
 * or during a step, so a test has to do one of these before it reads the derived value.
 */
#include "BattleFixture.h"

#include "platform/render/ParticleEffect.h"

namespace battle_test {
namespace {

class TurretControllerTest : public BattleFixture {};

struct RoundCase {
    double hp0;
    float hpMax;
};

TEST_F(TurretControllerTest, MaximumHealthIsTheCatalogueValueRoundedHalfToEven) {
    // A half goes to the even neighbour: 99.5 and 100.5 both give 100, while 2.5 gives 2 and 3.5
    // gives 4.
    for (const RoundCase c : {RoundCase{99.5, 100}, {100.5, 100}, {2.5, 2}, {3.5, 4}, {120.2, 120}}) {
        setHP(0, c.hp0);
        turret().InitTurret();
        EXPECT_EQ(turret().HPMax, c.hpMax) << c.hp0;
        EXPECT_EQ(turret().HP, c.hpMax) << c.hp0;
        EXPECT_EQ(screens.hpMax, c.hpMax) << "the HUD shows the loaded health";
    }
}

TEST_F(TurretControllerTest, RangeAndMarkerFollowTheRangeItemEveryFrame) {
    playWithoutWaves();
    setATK(1, 100);
    steps(1);
    // 100 × 1.35 / 25 = 5.4.
    EXPECT_FLOAT_EQ(turret().attackRange, 5.4f);
    EXPECT_FLOAT_EQ(turret().attackRangeSpr->localScale().x, 2.0f);
}

TEST_F(TurretControllerTest, ShootingIntervalIsTheInverseOfTheRateAndCountsGameTime) {
    setATK(2, 2);
    turret().UpdateAttack();
    EXPECT_FLOAT_EQ(turret().shootingRate, 0.5f);
    setATK(2, 0);
    turret().UpdateAttack();
    // The float division 1 / 0 gives infinity, so the next firing time is never reached.
    EXPECT_TRUE(std::isinf(turret().shootingRate)) << "a rate of 0 never fires again";
}

TEST_F(TurretControllerTest, ARegenerationTickOvershootsForOneFrameAndIsCutBackTheNext) {
    playWithoutWaves();
    setHP(1, 5);
    turret().HP = 98;
    // The timer starts from zero so that the tick falls exactly one second later, which the frame
    // count below relies on.
    turret().regenTimer = 0;
    int frames = 0;
    // The loop stops at the first change of health. The limit of 200 keeps it from running forever
    // if no tick comes.
    while (turret().HP == 98 && frames < 200) {
        steps(1);
        ++frames;
    }
    EXPECT_EQ(frames, framesFor(1));
    // The tick adds its full 5 to 98, and the maximum of 100 is applied only in the following
    // frame.
    EXPECT_FLOAT_EQ(turret().HP, 103);
    EXPECT_FLOAT_EQ(turret().regenTimer, 0) << "the excess time is dropped";
    steps(1);
    EXPECT_FLOAT_EQ(turret().HP, 100);
}

TEST_F(TurretControllerTest, ShieldRegainsATenthOfItsStatPerSecond) {
    playWithoutWaves();
    setHP(7, 50);
    setHP(8, 20);
    turret().UpdateShieldHP();
    // The shield is set well below its maximum of 50 so that the gain is not cut off. A stat of 20
    // gives 2 a second, hence 12.
    turret().ShieldHP = 10;
    seconds(1);
    EXPECT_FLOAT_EQ(turret().ShieldHP, 12);
}

struct ShieldCase {
    float hit;
    float shieldAfter;
    float hpAfter;
    bool effectPlaying;
};

TEST_F(TurretControllerTest, TheShieldTakesAHitOnlyWhenItCanTakeAllOfIt) {
    // The shield holds 10. A hit of 12 is too big for it, so it keeps its 10 and the health pays
    // all 12. A hit of exactly 10 is taken whole, and the effect stops with the empty shield.
    const ShieldCase cases[] = {{12, 10, 88, true}, {10, 0, 100, false}, {4, 6, 100, true}};
    for (const ShieldCase& c : cases) {
        playWithoutWaves();
        setHP(7, 10);
        // Restores full health and shield, so the cases do not build on each other's damage.
        turret().InitTurret();
        ASSERT_TRUE(turret().shieldFx->isEmitting());
        turret().Damage(c.hit);
        EXPECT_FLOAT_EQ(turret().ShieldHP, c.shieldAfter) << c.hit;
        EXPECT_FLOAT_EQ(turret().HP, c.hpAfter) << c.hit;
        EXPECT_EQ(turret().shieldFx->isEmitting(), c.effectPlaying) << c.hit;
    }
}

TEST_F(TurretControllerTest, HitsOutsideAPlayedRunChangeNothing) {
    for (GAME_STATE state : {GAME_STATE::GAME_OVER, GAME_STATE::WIN, GAME_STATE::HOME_MENU}) {
        turret().InitTurret();
        game().currentState = state;
        turret().Damage(30);
        EXPECT_FLOAT_EQ(turret().HP, 100) << static_cast<int>(state);
    }
}

TEST_F(TurretControllerTest, ARunWithoutShieldShowsNoShieldEffectAfterARunWithOne) {
    setHP(7, 10);
    turret().InitTurret();
    ASSERT_TRUE(turret().shieldFx->isEmitting());
    setHP(7, 0);
    turret().InitTurret();
    EXPECT_FALSE(turret().shieldFx->isEmitting());
}

TEST_F(TurretControllerTest, ADeadTargetCostsOneFrameToDropAndOneToFindTheNext) {
    playWithoutWaves();
    EnemyController& first = spawn("Walker", {1, 0, 0});
    EnemyController& second = spawn("Walker", {1.5f, 0, 0});
    steps(1);
    ASSERT_EQ(turret().currentState, TurretController::STATE::ATTACK);
    ASSERT_EQ(turret().currentTarget.get(), &first);
    // Only the health is emptied here. The enemy has not gone through Die yet, so the turret still
    // holds it as its target.
    first.HP = 0;
    // Makes a shot due at once, so the frame is not merely spent waiting for the interval.
    turret().nextFire = 0;
    steps(1);
    EXPECT_EQ(turret().currentState, TurretController::STATE::WAIT);
    // With the first enemy properly dead, the search in the next frame can settle on the second.
    first.Die();
    steps(1);
    EXPECT_EQ(turret().currentState, TurretController::STATE::ATTACK);
    EXPECT_EQ(turret().currentTarget.get(), &second);
    const size_t shotsBefore = sounds.count(BattleSounds::SFX::TURRET_SHOT);
    steps(1);
    EXPECT_EQ(static_cast<size_t>(sounds.count(BattleSounds::SFX::TURRET_SHOT)), shotsBefore + 1);
}

TEST_F(TurretControllerTest, ATargetRemovedWithTheRunsEnemiesReadsAsGone) {
    playWithoutWaves();
    spawn("Walker", {1, 0, 0});
    steps(1);
    ASSERT_EQ(turret().currentState, TurretController::STATE::ATTACK);
    game().RemoveAllEnemies();
    steps(1);
    // The reference notices by itself that its entity was destroyed. The turret reacts to the
    // empty reference one frame later.
    EXPECT_FALSE(turret().currentTarget) << "the target's entity is gone at the end of the frame";
    steps(1);
    EXPECT_EQ(turret().currentState, TurretController::STATE::WAIT);
}

struct DeathCase {
    int remainRetrive;
    const char* view;
};

TEST_F(TurretControllerTest, DeathOpensTheReviveOfferOrTheResultsOneSecondLater) {
    for (const DeathCase c :
         {DeathCase{0, "ShowResultView"}, {1, "ShowRetriveView"}, {5, "ShowRetriveView"}}) {
        // A fresh battle for each case, because the counts of screen calls and sounds below are
        // expected to start at zero.
        build();
        playWithoutWaves();
        game().remainRetrive = c.remainRetrive;
        turret().Damage(1000);
        EXPECT_EQ(turret().currentState, TurretController::STATE::DEFEAT);
        EXPECT_EQ(game().currentState, GAME_STATE::GAME_OVER);
        EXPECT_FLOAT_EQ(screens.hp, 0) << "the HUD shows the empty health";
        // Turns 0 into 5 and 5 into 0, so a choice made when the second is over would open the
        // wrong view in those two cases.
        game().remainRetrive = 5 - c.remainRetrive; // the choice was made at the moment of death
        steps(framesFor(1) - 1);
        EXPECT_EQ(screens.count(c.view), 0);
        steps(1);
        EXPECT_EQ(screens.count(c.view), 1) << c.remainRetrive;
        EXPECT_EQ(screens.calls.size(), 1u);
        EXPECT_EQ(sounds.count(BattleSounds::SFX::GAME_OVER), 1);
    }
}

TEST_F(TurretControllerTest, ADefeatedTurretNeitherRegeneratesNorFires) {
    playWithoutWaves();
    setHP(1, 50);
    spawn("Walker", {1, 0, 0});
    turret().Damage(1000);
    // The run is put back into play so that the turret's own defeated state is the only thing left
    // to hold it back.
    game().currentState = GAME_STATE::PLAYING;
    seconds(2);
    EXPECT_FLOAT_EQ(turret().HP, 0);
    EXPECT_EQ(sounds.count(BattleSounds::SFX::TURRET_SHOT), 0);
}

TEST_F(TurretControllerTest, TheReviveSweepKillsEveryEnemyWithinThreeRangesWithRewards) {
    playWithoutWaves();
    steps(1); // range from the catalogue: 50 × 1.35 / 25 = 2.7, swept out to 8.1
    EnemyController& near = spawn("Walker", {2, 0, 0});
    spawn("Walker", {0, 7, 0});
    spawn("Boss", {-4, 4, 0});
    near.Die(); // already dead this frame: swept no second time
    // Counted after the first enemy's death, so the two added kills are the second walker and the
    // boss, at distances of 7 and about 5.7.
    const int killsBefore = game().currentKilledEnemy;
    turret().RemoveAllEnemiesInRange();
    EXPECT_EQ(game().currentKilledEnemy, killsBefore + 2);
    EXPECT_EQ(game().currentKilledBoss, 1);
    steps(1);
    int alive = 0;
    // The list may still hold entries for destroyed enemies. Such a reference converts to false
    // and adds nothing.
    for (const auto& enemy : game().enemyList)
        alive += static_cast<bool>(enemy);
    EXPECT_EQ(alive, 0);
}

TEST_F(TurretControllerTest, FillHPStopsAtTheMaximum) {
    turret().InitTurret();
    turret().HP = 40;
    turret().FillHP(30);
    EXPECT_FLOAT_EQ(turret().HP, 70);
    // 70 + 80 would be 150 and is cut to 100.
    turret().FillHP(80);
    EXPECT_FLOAT_EQ(turret().HP, 100);
}

} // namespace
} // namespace battle_test
