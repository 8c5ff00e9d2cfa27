#include "views/TutView.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class TutViewTest : public ViewsFixture {
protected:
    std::vector<bool> hands() const {
        return {tut.hand1->activeSelf(), tut.hand2->activeSelf(), tut.hand3->activeSelf(),
                tut.hand4->activeSelf()};
    }
};

TEST_F(TutViewTest, StepOneWaitsForTheFirstBattleWithTheTabBarAndSettingsHidden) {
    start();
    EXPECT_EQ(text(tut.text1), "Tutorial");
    EXPECT_EQ(hands(), (std::vector<bool>{true, false, false, false}));
    steps(10 * 60);
    EXPECT_TRUE(shown(tut));
    EXPECT_TRUE(hidden(tabs));
    EXPECT_FALSE(hud.settingBtn->activeSelf());
}

TEST_F(TutViewTest, TheFirstReturnHomeShowsStepThreeAndBothHiddenControls) {
    platform.prefs().setInt("Tut1", 1);
    platform.prefs().setInt("Tut2", 1);
    start();
    steps(12);
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    steps(12);
    game.BackToHome();
    EXPECT_EQ(text(tut.text2), "Open the Factory to buy permanent upgrades with gold!");
    EXPECT_EQ(hands(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(hud.settingBtn->activeSelf());
    steps(3 * 60);
    EXPECT_EQ(tut.finishTut3, 1);
    EXPECT_EQ(platform.prefs().getInt("Tut3"), 1);
    EXPECT_TRUE(tut.isShow) << "the hide starts after three seconds";
    steps(12);
    EXPECT_TRUE(hidden(tut));
    EXPECT_TRUE(shown(tabs));
}

TEST_F(TutViewTest, AtDoubleSpeedStepTwoComesAfterOneSecondAndStaysOneAndAHalf) {
    platform.prefs().setInt("Tut1", 1);
    start();
    steps(12);
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    scene.time().timeScale = 2;
    steps(59);
    EXPECT_FALSE(tut.hand2->activeSelf());
    steps(1);
    EXPECT_TRUE(tut.hand2->activeSelf());
    steps(89);
    EXPECT_EQ(tut.finishTut2, 0);
    steps(1);
    EXPECT_EQ(tut.finishTut2, 1);
}

TEST_F(TutViewTest, AStepStartedDuringAnotherOnesCloseIsHiddenWithItAndEachStoresItsFlag) {
    finishTutorial();
    for (const char* key : {"Tut3", "Tut4"})
        platform.prefs().setInt(key, 0);
    start();
    tut.ShowTut3();
    steps(60);
    tut.ShowTut4();
    steps(2 * 60 + 12);
    EXPECT_TRUE(hidden(tut)) << "step 3's close hides the view under step 4";
    EXPECT_EQ(tut.finishTut3, 1);
    EXPECT_EQ(tut.finishTut4, 0);
    steps(60);
    EXPECT_EQ(tut.finishTut4, 1);
    EXPECT_EQ(platform.prefs().getInt("Tut4"), 1);
}

TEST_F(TutViewTest, OnlyStepsOneToFourHaveFlags) {
    tut.SetFinishedTut(0, 1);
    tut.SetFinishedTut(5, 1);
    tut.SetFinishedTut(2, 1);
    EXPECT_EQ(tut.FinishedTut(0), 0);
    EXPECT_EQ(tut.FinishedTut(5), 0);
    EXPECT_EQ(tut.FinishedTut(2), 1);
    EXPECT_EQ(ui.FinishedTut(2), 1);
}

} // namespace
