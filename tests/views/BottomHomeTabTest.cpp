/*
 * Exercises the bottom tabs through their tap operations and checks which screen shows, which tab
 * sprite is lit and what the wallet texts say. Saved values are written before the start, since
 * the first frame loads them and chooses the home tab. After a tap the tests run 12 frames, enough
 * for a 0.2 s fade, before they judge a screen that fades.
 */
#include "views/BottomHomeTab.h"

#include "platform/ui/UiImage.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class BottomHomeTabTest : public ViewsFixture {
protected:
    void startHome() {
        finishTutorial();
        start();
        steps(12);
    }
    // Listed as factory, home, store; the expected lists use the same order.
    std::vector<std::string> sprites() const {
        return {tabs.factoryTab->sprite, tabs.homeTab->sprite, tabs.storeTab->sprite};
    }
    FactoryView& factory = *ui.factoryView;
    StoreView& store = *ui.storeView;
};

TEST_F(BottomHomeTabTest, TheFirstFrameChoosesHomeWithItsClick) {
    finishTutorial();
    // Counted before the start, because the click under test comes with the first frame.
    const int playsBefore = platform.audio().playCount();
    start();
    EXPECT_EQ(sprites(), (std::vector<std::string>{"tab_off", "tab_on", "tab_off"}));
    EXPECT_GT(platform.audio().playCount(), playsBefore);
    EXPECT_EQ(text(tabs.factoryTxt), "Factory");
    EXPECT_EQ(text(tabs.battleTxt), "Home");
    EXPECT_EQ(text(tabs.storeTxt), "Store");
}

struct TabCase {
    const char* operation;
    std::vector<std::string> sprites;
    bool factory, home, store;
};

void PrintTo(const TabCase& c, std::ostream* out) {
    *out << c.operation;
}

class BottomHomeTabChoice : public BottomHomeTabTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(BottomHomeTabChoice, ShowsOneScreenAndMarksItsTab) {
    startHome();
    ASSERT_TRUE(tap(GetParam().operation));
    EXPECT_EQ(platform.audio().lastClip(), "btn_click");
    steps(12);
    EXPECT_EQ(sprites(), GetParam().sprites);
    EXPECT_EQ(shown(factory), GetParam().factory);
    EXPECT_EQ(shown(home), GetParam().home);
    EXPECT_EQ(shown(store), GetParam().store);
    EXPECT_EQ(hidden(store), !GetParam().store);
}

// The last case presses the tab that is already chosen: it still clicks and leaves home showing.
INSTANTIATE_TEST_SUITE_P(
    Tabs, BottomHomeTabChoice,
    ::testing::Values(
        TabCase{"BottomHomeTab.ChooseFactory", {"tab_on", "tab_off", "tab_off"}, true, false, false},
        TabCase{"BottomHomeTab.ChooseStore", {"tab_off", "tab_off", "tab_on"}, false, false, true},
        TabCase{"BottomHomeTab.ChooseHome", {"tab_off", "tab_on", "tab_off"}, false, true, false}));

TEST_F(BottomHomeTabTest, HomeShowsAtOnceAndTheOthersFade) {
    startHome();
    ASSERT_TRUE(tap("BottomHomeTab.ChooseStore"));
    steps(12);
    ASSERT_TRUE(tap("BottomHomeTab.ChooseHome"));
    // No frame has run since the tap, so home cannot owe its state to a fade, while the store has
    // yet to finish its own.
    EXPECT_TRUE(shown(home)) << "without a fade";
    EXPECT_TRUE(store.isShow) << "the store fades out over 0.2 s";
    steps(12);
    EXPECT_TRUE(hidden(store));
}

TEST_F(BottomHomeTabTest, TheFirstFactoryVisitShowsTutorialStepFour) {
    finishTutorial();
    // Written after finishTutorial and before the start, so that the fourth step alone is open
    // again when the game loads.
    platform.prefs().setInt("Tut4", 0);
    start();
    steps(12);
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
    steps(12);
    EXPECT_TRUE(shown(tut));
    EXPECT_TRUE(tut.hand4->activeSelf());
    EXPECT_FALSE(tut.dialog->activeSelf());
    // Three seconds are enough for the step to finish by itself and be stored, without a tap from
    // the player.
    steps(3 * 60);
    EXPECT_EQ(tut.finishTut4, 1);
    EXPECT_EQ(platform.prefs().getInt("Tut4"), 1);
    ASSERT_TRUE(tap("BottomHomeTab.ChooseHome"));
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
    steps(12);
    EXPECT_TRUE(hidden(tut)) << "a finished step is not shown again";
}

TEST_F(BottomHomeTabTest, TheWalletShowsTheBankedGoldOnceItHasFlownAndTheGems) {
    platform.prefs().setInt("Gem", 3);
    startHome();
    EXPECT_EQ(text(tabs.walletGemTxt), "3") << "the start shows what was saved";
    game.SubGold(game.currentGold);
    // Adds the difference to the loaded gems, 7 - 3 = 4, so the total is 7.
    game.MoreGems(7 - game.currentGem);
    EXPECT_EQ(text(tabs.walletGoldTxt), "0");
    EXPECT_EQ(text(tabs.walletGemTxt), "7");
    game.MoreGold(1500);
    EXPECT_EQ(text(tabs.walletGoldTxt), "0") << "the coins are still on their way";
    // Gold reaches the text after the flight, so 1.1 s must pass first; the gem texts above and
    // below change without a frame.
    steps(framesFor(1.1f));
    EXPECT_EQ(text(tabs.walletGoldTxt), "1500");
    game.SubGem(5);
    EXPECT_EQ(text(tabs.walletGemTxt), "2");
}

} // namespace
