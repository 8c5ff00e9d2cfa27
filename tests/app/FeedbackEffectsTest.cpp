/*
 * Runs the shipped scene and checks that buying an upgrade or claiming a chest starts the right
 * particle effects. The purchase tests note the control's place in the world before the tap, make
 * sure that the currency dropped, and only then look at the effects, so a tap that bought nothing
 * is not mistaken for a missing effect.
 */
#include "app/ContactSheetStage.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/WorldDrawList.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiTree.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

namespace {

// The shipped scene, not a fixture: the effects come from its content data.
class FeedbackEffectsTest : public testing::Test {
protected:
    GameManager& game() { return stage.session().game(); }
    // Also false for an effect the scene lacks, so a false result alone does not show that the
    // effect exists and is idle.
    bool Playing(const lt::Ref<lt::ParticleEffect>& fx) { return fx && fx->isPlaying(); }
    // Where a tap on the control lands, in the world.
    lt::Vec3 TouchPointOf(const std::string& operation) {
        // The tree is built from the scene as it stands now, so the view holding the control must
        // already be open.
        lt::UiTree tree;
        tree.rebuild(stage.session().scene());
        const lt::UiTree::Node* node = tree.find(stage.session().ui().findControl(operation)->entity());
        lt::Vec3 point = game().mainCamera->canvasToWorld(node->bounds.centre());
        // Only x and y are compared later, so the depth is dropped.
        point.z = 0;
        return point;
    }
    void ExpectUpgradeEffectsAt(const lt::Vec3& touch) {
        EXPECT_TRUE(Playing(game().upgradeTurretFx));
        // This one is an ASSERT because the next lines dereference clickFx.
        ASSERT_TRUE(Playing(game().clickFx));
        EXPECT_NEAR(game().clickFx->entity().position().x, touch.x, 1e-4f);
        EXPECT_NEAR(game().clickFx->entity().position().y, touch.y, 1e-4f);
    }

    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    ContactSheetStage stage{content, lt::SystemLanguage::English};
};

TEST_F(FeedbackEffectsTest, TheShippedSceneHasAllThreeAndTheyAreDrawnOverTheScreens) {
    stage.Seconds(0.2f);
    for (const lt::Ref<lt::ParticleEffect>* fx : {&game().upgradeTurretFx, &game().clickFx, &game().gemsFx}) {
        ASSERT_TRUE(*fx);
        EXPECT_FALSE((*fx)->isPlaying());
        EXPECT_GE((*fx)->sortingOrder, lt::WorldDrawList::overInterfaceOrder);
    }
}

TEST_F(FeedbackEffectsTest, ABoardPurchasePlaysTheUpgradeAndTouchEffectsWhereTheFingerWas) {
    stage.Battle(1);
    const std::string buy = "MainBoard.ProcessAtkRow";
    const lt::Vec3 touch = TouchPointOf(buy);
    // The effect has to be idle before the tap, or playing afterwards would not show that the
    // purchase started it.
    ASSERT_FALSE(Playing(game().upgradeTurretFx));
    const int coins = game().currentCoin;
    stage.Tap(buy);
    ASSERT_LT(game().currentCoin, coins);
    ExpectUpgradeEffectsAt(touch);
}

TEST_F(FeedbackEffectsTest, AFactoryPurchasePlaysTheUpgradeAndTouchEffectsWhereTheFingerWas) {
    // Set before the stage runs its first frames, so that the game has 5000 gold to spend when the
    // factory opens.
    stage.prefs().setInt("Gold", 5000);
    stage.Seconds(0.5f);
    stage.Tap("BottomHomeTab.ChooseFactory");
    stage.Seconds(0.5f);
    const std::string buy = "FactoryView.UpgradeAttackRow";
    const lt::Vec3 touch = TouchPointOf(buy);
    stage.Tap(buy);
    ASSERT_LT(game().currentGold, 5000);
    ExpectUpgradeEffectsAt(touch);
}

TEST_F(FeedbackEffectsTest, GemsAddedByAChestClaimPlayTheGemsEffect) {
    stage.prefs().setInt("Gem", 40);
    stage.Seconds(0.5f);
    stage.Tap("BottomHomeTab.ChooseStore");
    stage.Seconds(0.5f);
    stage.Tap("StoreView.OpenChest");
    stage.Seconds(0.5f);
    // Opening the chest must not have started the effect; the claim has to.
    ASSERT_FALSE(Playing(game().gemsFx));
    stage.Tap("RewardView.Claim");
    EXPECT_GT(game().currentGem, 20);
    EXPECT_TRUE(Playing(game().gemsFx));
}

} // namespace
