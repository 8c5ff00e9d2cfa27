/*
 * Checks the fireballs that circle the turret: how many show, how they move, what a contact does
 * to an enemy and how they come back afterwards. The fireballs exist from the start and are shown
 * or hidden, not created for each run. A contact hides a fireball for a recovery time, so the
 * count and the recovery both control the same visibility, and several tests cover what happens
 * when they meet.
 */
#include "BattleFixture.h"

#include "battle/Fireball.h"
#include "platform/core/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaseName.h"

namespace battle_test {
namespace {

class FireballTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        playWithoutWaves();
        // Any health an enemy loses in these tests must then come from a fireball.
        setATK(0, 0); // the turret's shots do not hurt
    }
    std::vector<Fireball*> balls() {
        std::vector<Fireball*> list;
        for (const auto& ref : fireballs().fireBallList)
            list.push_back(ref.get());
        return list;
    }
    // A fireball counts as shown only when it is both drawn and able to touch enemies. One that
    // has just one of the two counts as hidden.
    static bool shown(const Fireball& ball) {
        return ball.entity().getComponent<lt::SpriteRenderer>()->visible &&
               ball.entity().getComponent<lt::CircleCollider>()->enabled();
    }
    int shownCount() {
        int n = 0;
        for (Fireball* ball : balls())
            n += shown(*ball);
        return n;
    }
    // The first fireball alone, with an enemy on its orbit just ahead of it.
    EnemyController& enemyInThePathOfTheFirst() {
        fireballs().ShowFireBall(1);
        const lt::Vec3 centre = turret().entity().position();
        const lt::Vec3 offset = balls()[0]->entity().position() - centre;
        // Turned 10 degrees counterclockwise, the way the fireballs move. At 45 degrees a second
        // the fireball needs about 0.2 s to get there.
        return spawn("Walker", centre + lt::rotateZ(offset, 10));
    }
};

TEST_F(FireballTest, TheContentHoldsAtLeastEightFireballs) {
    EXPECT_GE(balls().size(), 8u);
}

struct CountCase {
    double satellites;
    int shown;
};

TEST_F(FireballTest, TheRunStartShowsTheRoundedSatelliteCountInListOrder) {
    // Halves round to the even number, so 2.5 shows 2 and 3.5 shows 4. A count of 20 is limited to
    // the 8 fireballs there are.
    for (const CountCase c : {CountCase{0, 0}, {2.5, 2}, {3.5, 4}, {1, 1}, {20, 8}}) {
        setSAT(0, c.satellites);
        game().InitGame();
        EXPECT_EQ(shownCount(), c.shown) << c.satellites;
        for (int i = 0; i < c.shown; ++i)
            EXPECT_TRUE(shown(*balls()[static_cast<size_t>(i)])) << "the first ones show";
    }
    // A negative count is accepted and hides them all.
    fireballs().ShowFireBall(-1);
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(FireballTest, FireballsOrbitCounterclockwiseAtTheirRadiusInEveryGameState) {
    for (GAME_STATE state : {GAME_STATE::HOME_MENU, GAME_STATE::GAME_OVER}) {
        game().currentState = state;
        Fireball& ball = *balls()[0];
        const lt::Vec3 centre = turret().entity().position();
        const lt::Vec3 before = ball.entity().position() - centre;
        seconds(1);
        const lt::Vec3 after = ball.entity().position() - centre;
        EXPECT_NEAR(after.length(), before.length(), 1e-4);
        // The cross product over the dot product gives the signed angle between the two offsets. A
        // positive result means counterclockwise, so the direction is checked together with the 45
        // degrees.
        const float turned =
            std::atan2(before.x * after.y - before.y * after.x, before.x * after.x + before.y * after.y);
        EXPECT_NEAR(turned * 180 / 3.14159265f, 45, 0.05) << static_cast<int>(state);
    }
}

TEST_F(FireballTest, AContactBurnsAHundredthOfTheDamageStatAndTheFireballRecovers) {
    // A damage stat of 500 burns 500 / 100 = 5, taking the enemy from 50 to 45. The recovery stat
    // of 2 hides the fireball for 1 / 2 = 0.5 s.
    setSAT(1, 500);
    setSAT(2, 2);
    EnemyController& enemy = enemyInThePathOfTheFirst();
    Fireball& ball = *balls()[0];
    int frames = 0;
    // Waits for the contact itself, so the recovery is timed from its frame. The limit of 120
    // frames ends the loop if no contact happens.
    while (enemy.HP == 50 && frames++ < 120)
        steps(1);
    EXPECT_FLOAT_EQ(enemy.HP, 45);
    EXPECT_FALSE(shown(ball));
    steps(framesFor(0.5f) - 1);
    EXPECT_FALSE(shown(ball));
    steps(1);
    EXPECT_TRUE(shown(ball)) << "back after 1 / SATELLITE[2] s";
}

TEST_F(FireballTest, AKillingContactPaysAndShowsNoHitEffectAlsoAfterTheTurretsDeath) {
    // Burns 10000 / 100 = 100, more than the 50 HP of the enemy, so the first contact kills.
    setSAT(1, 10000);
    EnemyController& enemy = enemyInThePathOfTheFirst();
    // The turret dies before the contact, which shows that fireballs go on burning and kills go on
    // paying after the game is over.
    turret().Damage(1e6);
    ASSERT_EQ(game().currentState, GAME_STATE::GAME_OVER);
    lt::Ref<EnemyController> ref(enemy);
    seconds(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(game().currentKilledEnemy, 1);
    int hitFx = 0;
    // Only active objects count, so an effect that exists but is switched off does not fail the
    // test.
    for (const auto& root : scene().roots())
        hitFx += root->activeInHierarchy() && root->name == "HitFx";
    EXPECT_EQ(hitFx, 0);
    EXPECT_GT(game().currentCoin, 0) << "the kill still pays";
}

struct RecoveryCase {
    const char* name;
    int countDuringRecovery;
    bool shownAtOnce;    // right after the count is set
    bool shownAfterWait; // once the recovery would have ended
};

// GoogleTest calls this to print the parameter, so a failure shows the case name and not raw
// bytes.
void PrintTo(const RecoveryCase& c, std::ostream* out) {
    *out << c.name;
}

class FireballRecoveryTest : public FireballTest, public testing::WithParamInterface<RecoveryCase> {};

// Setting the count ends a recovery: beyond the count the fireball stays hidden, within it it
// burns again at once.
TEST_P(FireballRecoveryTest, SettingTheCountEndsARecoveryUnderWay) {
    // The recovery lasts 1 s, so the wait of 1.1 s below goes past the moment at which it would
    // have ended.
    setSAT(2, 1);
    EnemyController& enemy = enemyInThePathOfTheFirst();
    int frames = 0;
    while (enemy.HP == 50 && frames++ < 120)
        steps(1);
    ASSERT_FALSE(shown(*balls()[0])) << "recovering";
    fireballs().ShowFireBall(GetParam().countDuringRecovery);
    EXPECT_EQ(shown(*balls()[0]), GetParam().shownAtOnce);
    seconds(1.1f);
    EXPECT_EQ(shown(*balls()[0]), GetParam().shownAfterWait);
    // Checks the total as well, so ending the recovery may not show a fireball beyond the count.
    EXPECT_EQ(shownCount(), GetParam().countDuringRecovery);
}

INSTANTIATE_TEST_SUITE_P(Counts, FireballRecoveryTest,
                         testing::Values(RecoveryCase{"BeyondTheCount", 0, false, false},
                                         RecoveryCase{"WithinTheCount", 1, true, true},
                                         RecoveryCase{"WithinALargerCount", 3, true, true}),
                         CaseName());

// A run that ends while its second fireball recovers leaves the next run, with one fireball, one.
TEST_F(FireballTest, ARecoveryFromTheLastRunAddsNoFireballToTheNextRun) {
    // Gives a recovery of 1 / 0.5 = 2 s, long enough to reach into the next run, and the 4 s
    // watched there include its end.
    setSAT(2, 0.5);
    setSAT(0, 2);
    game().InitGame();
    Fireball& second = *balls()[1];
    const lt::Vec3 centre = turret().entity().position();
    spawn("Walker", centre + lt::rotateZ(second.entity().position() - centre, 10));
    int frames = 0;
    while (shown(second) && frames++ < 120)
        steps(1);
    ASSERT_FALSE(shown(second)) << "the second fireball hit and recovers";
    game().BackToHome();
    setSAT(0, 1);
    game().InitGame();
    int framesShown = 0;
    for (int frame = 0; frame < framesFor(4); ++frame) {
        steps(1);
        // Every frame is counted, so a fireball that shows only briefly is caught too, which a
        // single check at the end could miss.
        framesShown += shown(second);
    }
    EXPECT_EQ(framesShown, 0) << "the second fireball is beyond the count";
}

} // namespace
} // namespace battle_test
