/*
 * Builds battle scenes through the shared fixture and checks what stands in them, then plays them
 * frame by frame to see what kills, coin bursts and whole runs leave behind. Game and enemy calls
 * start an event, the step helpers let time pass, and the scene's roots or the live objects are
 * counted afterwards. Pooled objects stay in the scene while idle, so the checks look at whether
 * they are active, not whether they exist. The last test needs no scene: it spoils values of the
 * shipped layout and reads the error.
 */
#include "BattleFixture.h"

#include "battle/Animator.h"
#include "battle/CoinFXTarget.h"
#include "battle/EnemyProjectile.h"
#include "battle/Tags.h"
#include "game/ContentError.h"
#include "game/FlyCoin.h"
#include "game/GetCoinVfx.h"
#include "game/GiftItem.h"
#include "platform/core/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <fstream>

namespace battle_test {
namespace {

class BattleSceneTest : public BattleFixture {
protected:
    // Looks at root entities only, so an effect parented to something else would not be counted.
    // An idle one adds 0.
    int activeNamed(const std::string& name) {
        int n = 0;
        for (const auto& root : scene().roots())
            n += root->activeInHierarchy() && root->name == name;
        return n;
    }
};

TEST_F(BattleSceneTest, TheTurretCarriesItsTagColliderAndParts) {
    lt::Entity& tower = turret().entity();
    EXPECT_EQ(tower.tag, Tags::Tower);
    EXPECT_NE(tower.getComponent<lt::CircleCollider>(), nullptr);
    EXPECT_EQ(tower.position(), layout.turret.position);
    EXPECT_TRUE(turret().turretCenter && turret().firePoint && turret().attackRangeSpr);
    EXPECT_TRUE(turret().shieldFx && turret().dustFx);
    EXPECT_FALSE(turret().turretProjectile->activeSelf()) << "templates stay inactive";
}

TEST_F(BattleSceneTest, EveryEnemyKindHasATemplateOnTheTurretsEnemyLayers) {
    // Equal sizes, together with an at() that throws on an unknown name, rule out both a missing
    // and a surplus template.
    ASSERT_EQ(generator().enemyTemplates.size(), content.enemyTemplates.size());
    for (const EnemyTemplateData& data : content.enemyTemplates) {
        const lt::Entity& enemy = *generator().enemyTemplates.at(data.name);
        EXPECT_FALSE(enemy.activeSelf());
        EXPECT_EQ(enemy.tag, Tags::Enemy);
        // The mask holds one bit for each layer number: an enemy on layer 9 needs bit 1 << 9,
        // which is 512.
        EXPECT_NE(turret().enemyMask & (1u << enemy.layer), 0u);
        const auto* box = enemy.getComponent<lt::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->size.x, data.colliderWidth);
        EXPECT_NE(enemy.getComponent<Animator>(), nullptr);
        const auto* controller = enemy.getComponent<EnemyController>();
        EXPECT_EQ(controller->enemyID, data.enemyID);
        EXPECT_EQ(controller->isBoss, data.isBoss);
        EXPECT_FLOAT_EQ(controller->attackSpeed, data.attackSpeed);
        EXPECT_NE(enemy.find(controller->firePosName), nullptr);
    }
}

TEST_F(BattleSceneTest, StrayShotCollectorsSurroundTheSpawnRing) {
    int walls = 0;
    for (const auto& root : scene().roots())
        if (root->tag == Tags::OutMap) {
            ++walls;
            // length() is the distance from the world origin to the collector's position.
            EXPECT_GT(root->position().length(), layout.spawnRing.radius);
        }
    EXPECT_GE(walls, 4);
}

TEST_F(BattleSceneTest, AKillDropsAPickupAndAFloatingNumberThatGoBackToThePool) {
    playWithoutWaves();
    // Without attack damage the turret makes no kills of its own, so the single pickup comes from
    // the Die() below.
    setATK(0, 0);
    spawn("Walker", {3, 3, 0}).Die();
    seconds(0.4f);
    ASSERT_EQ(live<GiftItem>().size(), 1u);
    ASSERT_EQ(live<FloatingText>().size(), 1u);
    lt::Entity& pickup = live<GiftItem>()[0]->entity();
    lt::Entity& text = live<FloatingText>()[0]->entity();
    EXPECT_EQ(text.getComponent<lt::TextRenderer>()->text, "+3");
    // How old the pickup is by now is not fixed, but another 0.5 s outlasts it in any case. The
    // later 0.35 s brings this wait to 0.85 s, which does the same for the text.
    seconds(0.5f);
    EXPECT_FALSE(pickup.activeSelf()) << "a pickup lives 0.5 s";
    EXPECT_TRUE(text.activeSelf());
    seconds(0.35f);
    steps(1);
    EXPECT_FALSE(text.activeSelf()) << "a floating text lives 0.85 s";
    // The text enters the pool shrunk to nothing. The last check of this test relies on that: a
    // scale of 1 after reuse shows that taking it again resets it.
    EXPECT_FLOAT_EQ(text.localScale().x, 0);

    spawn("Walker", {-3, 3, 0}).Die();
    seconds(0.4f);
    ASSERT_EQ(live<GiftItem>().size(), 1u);
    EXPECT_EQ(&live<GiftItem>()[0]->entity(), &pickup) << "reused from the pool";
    EXPECT_EQ(&live<FloatingText>()[0]->entity(), &text);
    EXPECT_FLOAT_EQ(text.localScale().x, 1) << "a reused text starts at full size";
}

TEST_F(BattleSceneTest, DeathAndHitEffectsGoBackToThePoolWhenPlayed) {
    playWithoutWaves();
    spawn("Walker", {3, 3, 0}).Die();
    steps(1);
    EXPECT_EQ(activeNamed("DeathFx"), 1);
    // One frame of the effect has already passed, so waiting its whole duration goes beyond its
    // end.
    seconds(layout.deathFx.duration);
    EXPECT_EQ(activeNamed("DeathFx"), 0);
}

TEST_F(BattleSceneTest, TheCoinBurstFliesItsCoinsToTheCornerAndSwitchesThemOff) {
    ASSERT_NE(game().getCoinVfx, nullptr);
    game().getCoinVfx->SpawnCoinVfx();
    steps(1);
    FlyCoin& first = *game().getCoinVfx->coinObjectList.at(0);
    EXPECT_TRUE(first.entity().activeSelf());
    seconds(2);
    for (const auto& coin : game().getCoinVfx->coinObjectList) {
        EXPECT_FALSE(coin->entity().activeSelf());
        EXPECT_TRUE(coin->stopFly);
    }
    // A coin keeps its last position when switched off, so where it landed can still be read.
    EXPECT_NEAR(first.entity().position().x, layout.coinBurst.waypoints.back().x, 0.1f);
}

TEST_F(BattleSceneTest, TheBurstsEndPointSitsHalfAUnitInsideTheTopLeftCorner) {
    lt::Entity& view = scene().createEntity("Camera");
    view.setPosition({0, 0, -10});
    FlyCoin& coin = *game().getCoinVfx->coinObjectList.at(0);
    CoinFXTarget* target = coin.path.back()->getComponent<CoinFXTarget>();
    ASSERT_NE(target, nullptr);
    target->camera = lt::Ref<lt::Camera>(view.addComponent<lt::Camera>());
    target->UpdatePos();
    // The numbers stand for a view 5.625 wide and 10 high around the origin: x is -2.8125 + 0.5 =
    // -2.3125 and y is 5 - 0.5 = 4.5.
    EXPECT_NEAR(coin.path.back()->position().x, -5.625f / 2 + 0.5f, 1e-4);
    EXPECT_NEAR(coin.path.back()->position().y, 5 - 0.5f, 1e-4);
}

TEST_F(BattleSceneTest, ARunAndTheReturnHomeLeaveNoEnemyShotOrEffectBehind) {
    content.worlds[0].listEnemyWave.assign(8,
                                           {{TurnOf({"Walker", "Shooter", "Walker", "Shooter"}, 0.5f, 1)}});
    // Has to follow the change to the waves, since the scene is built from the content.
    build();
    setHP(0, 60);
    setATK(7, 0.3);
    setATK(3, 0.3);
    setSAT(0, 4);
    // Taken once, before the first run, so leftovers of either run show against the same number.
    const size_t before = activeEntities();
    for (int run = 0; run < 2; ++run) {
        game().InitGame();
        int frames = 0;
        // The frame limit ends the loop after 120 s even if the run is neither won nor lost.
        while (game().currentState == GAME_STATE::PLAYING && frames++ < framesFor(120))
            steps(1);
        EXPECT_GT(game().currentKilledEnemy, 0);
        game().BackToHome();
        seconds(2);
        EXPECT_EQ(activeEntities(), before) << "run " << run;
        // The list need not be empty, but an entry left in it must no longer refer to an enemy.
        for (const auto& enemy : game().enemyList)
            EXPECT_FALSE(enemy);
    }
    // Enemies are created anew and destroyed: only their templates remain. Shots wait in the
    // scene's pool, none of them flying.
    size_t enemies = 0;
    size_t flyingShots = 0;
    for (const auto& root : scene().roots()) {
        // Enemies count whether active or not, which is why the total equals the number of
        // templates; shots count only while active.
        enemies += root->getComponent<EnemyController>() != nullptr;
        flyingShots += root->getComponent<EnemyProjectile>() != nullptr && root->activeSelf();
    }
    EXPECT_EQ(enemies, content.enemyTemplates.size());
    EXPECT_EQ(flyingShots, 0u);
}

struct BrokenCase {
    const char* pointer; // where the value is changed
    nlohmann::json value;
    // Written in the reader's notation, not as a pointer: /fireballs/list/2/radius is reported as
    // record fireballs.list[2], field radius.
    const char* record;
    const char* field;
};

TEST(BattleLayoutReaderTest, ABrokenValueNamesTheFileRecordAndField) {
    std::ifstream in(LT_ASSETS_DIR "/scene/battle.json");
    const nlohmann::json shipped = nlohmann::json::parse(in);
    // The unchanged layout has to pass first, or a case below could throw for a reason other than
    // its own change.
    ASSERT_NO_THROW(BattleLayoutReader::Read(shipped, "battle.json"));
    const BrokenCase cases[] = {
        {"/layers/enemy", 40, "layers", "enemy"},
        {"/camera/position", "below", "camera", "position"},
        {"/turret/colliderRadius", 0, "turret", "colliderRadius"},
        {"/spawnRing/count", 0, "spawnRing", "count"},
        {"/fireballs/list/2/radius", "far", "fireballs.list[2]", "radius"},
        {"/giftText/colors", nlohmann::json::array({{1, 1, 1, 1}}), "giftText", "colors"},
        {"/coinBurst/waypoints", nlohmann::json::array({{0, 0}}), "coinBurst", "waypoints"},
        {"/hitFx/color", nlohmann::json::array({1, 2, 0, 1}), "hitFx", "color"},
    };
    for (const BrokenCase& c : cases) {
        nlohmann::json broken = shipped;
        // The pointer form of operator[] creates a member that is absent, so a path must match the
        // shipped layout to replace a value.
        broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
        // Only ContentError is caught here; another exception type leaves the loop and fails the
        // test.
        try {
            BattleLayoutReader::Read(broken, "battle.json");
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "battle.json");
            EXPECT_EQ(e.record(), c.record);
            EXPECT_EQ(e.field(), c.field);
        }
    }
    nlohmann::json missing = shipped;
    missing["turret"].erase("firePoint");
    EXPECT_THROW(BattleLayoutReader::Read(missing, "battle.json"), ContentError);
}

} // namespace
} // namespace battle_test
