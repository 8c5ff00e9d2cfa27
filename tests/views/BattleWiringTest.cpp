/*
 * Calls the interface and the sounds through the pointers the battle holds, then reads the result
 * in the HUD's widgets and the headless audio device. This shows that assembling the views also
 * connects them to a battle component that is already there.
 */
#include "battle/Battle.h"
#include "battle/BattleSounds.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "support/GameFixture.h"
#include "views/GameView.h"
#include "views/UIManager.h"
#include "views/ViewsAssembly.h"

#include <gtest/gtest.h>

namespace {

class BattleWiringTest : public GameFixture {
protected:
    Battle& battle = root.addComponent<Battle>();
    // Declared after battle, so the component exists when Build runs.
    UIManager& ui = ViewsAssembly::Build(scene, game, ViewsAssembly::ShippedPaths(LT_ASSETS_DIR));
};

TEST_F(BattleWiringTest, TheBattleCallsTheHudAndPlaysThroughTheAudioHolder) {
    EXPECT_EQ(battle.screens, &ui);
    battle.screens->UpdateTurretHPSlider(5, 20);
    EXPECT_EQ(ui.gameView->turretHpText->text, "5/20");
    EXPECT_FLOAT_EQ(ui.gameView->turretHPSlider->value(), 0.25f);
    battle.screens->RefreshWaveText(3);
    EXPECT_EQ(ui.gameView->waveValueTxt->text, "3");
    battle.sounds->Play(BattleSounds::SFX::TURRET_SHOT);
    EXPECT_EQ(platform.audio().lastClip(), "turret_shot");
    EXPECT_TRUE(battle.sounds->isVibration());
}

} // namespace
