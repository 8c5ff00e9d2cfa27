/*
 * Plays a whole session without a window and compares the turret's health in three places: the
 * battle's turret, the value worked out from the upgrade data, and the text on the factory screen.
 * One test goes from a battle back home, buys an attack and a health level in the factory, and
 * starts a second battle, which must begin with the health the screen showed.
 */
#include "app/GameSession.h"

#include "battle/Battle.h"
#include "battle/TurretController.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiText.h"
#include "views/FactoryView.h"
#include "views/NumberFormat.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

namespace {

constexpr int fade = 12; // frames of a view's fade

// The whole game on the shipped content, past the tutorial, with taps through the hit test.
class FactoryStatsBarTest : public testing::Test {
protected:
    FactoryStatsBarTest() : platform(Options()), session(content, platform.services(), {}) {}
    // Static because the constructor calls it before any member exists.
    static lt::HeadlessPlatform::Options Options() {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        return options;
    }
    void SetUp() override {
        for (const char* key : {"Tut1", "Tut2", "Tut3", "Tut4"})
            platform.prefs().setInt(key, 1);
        steps(fade);
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            session.scene().step();
    }
    // False means that no control has this name or that the tap did not click it. The fade is
    // stepped either way, so the next tap meets a settled screen.
    bool tap(const std::string& operation) {
        lt::UiButton* button = session.ui().findControl(operation);
        const bool clicked = button && router.tap(button->entity());
        steps(fade);
        return clicked;
    }
    UpgradeItemModel& health() { return session.game().dataManager->turretHpUpgradeData[0]; }
    UpgradeItemModel& attack() { return session.game().dataManager->turretAttackUpgradeData[0]; }
    FactoryView& factory() { return *session.ui().factoryView; }
    float nextRunHealth() { return TurretController::HPMaxFor(static_cast<float>(health().currentValue)); }

    // Members are built in this order and the session uses content and platform, so both must stay
    // declared before it, and the router after it.
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::HeadlessPlatform platform;
    GameSession session;
    lt::UiPointerRouter router{session.scene()};
};

// After a run with bought health the turret still has it; the factory shows the next run's turret.
TEST_F(FactoryStatsBarTest, TheBarShowsTheTurretTheNextRunStartsWith) {
    GameManager& game = session.game();
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    game.currentCoin = 100000;
    ASSERT_TRUE(tap("MainBoard.ClickDefenseTab"));
    for (int level = 0; level < 3; ++level)
        ASSERT_TRUE(tap("MainBoard.HP.0"));
    const float runHealth = session.battle().turret->HPMax;
    game.BackToHome();
    steps(fade);
    // If both values were equal, the later check that the bar does not show the run's health would
    // prove nothing.
    ASSERT_GT(runHealth, nextRunHealth()) << "the run's health levels are gone at home";

    game.currentGold = 100000;
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
    // An attack level leaves health alone, so the health text checked after it must already be the
    // next run's.
    ASSERT_TRUE(tap("FactoryView.ATK.0"));
    EXPECT_EQ(factory().attackValueTxt->text, FormatNumber(static_cast<float>(attack().currentValue)));
    EXPECT_EQ(factory().hpValueTxt->text, FormatNumber(nextRunHealth()));
    EXPECT_NE(factory().hpValueTxt->text, FormatNumber(runHealth));

    ASSERT_TRUE(tap("FactoryView.ClickDefenseTab"));
    const std::string before = factory().hpValueTxt->text;
    ASSERT_TRUE(tap("FactoryView.HP.0"));
    EXPECT_EQ(factory().hpValueTxt->text, FormatNumber(nextRunHealth())) << "a health level shows at once";
    EXPECT_NE(factory().hpValueTxt->text, before);

    ASSERT_TRUE(tap("BottomHomeTab.ChooseHome"));
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    // Compared as text because the bar holds only the formatted number.
    EXPECT_EQ(FormatNumber(session.battle().turret->HPMax), factory().hpValueTxt->text)
        << "the run starts with what the bar showed";
}

} // namespace
