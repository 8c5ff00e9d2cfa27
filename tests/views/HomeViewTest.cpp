/*
 * Checks the home screen from stored preferences to visible text: the reward bar that fills with
 * time, collecting it, and the buttons leading to a battle or a popup. Tests write preferences
 * first, then call start(), which loads them and runs one frame, and then advance time with
 * steps() at 60 frames to the second. Expected values therefore include that first frame.
 */
#include "views/HomeView.h"

#include "platform/ui/UiSlider.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class HomeViewTest : public ViewsFixture {
protected:
    // The preference has to be written before start(), because the bar takes its starting seconds
    // from it while loading.
    void startWithClaimTimer(float seconds) {
        finishTutorial();
        platform.prefs().setFloat("ClaimTimer", seconds);
        start();
    }
};

TEST_F(HomeViewTest, AFreshInstallShowsAnEmptyBarCountingDownHalfAnHour) {
    start(); // the first frame already fills the bar by one step
    EXPECT_EQ(text(home.goldTxt), "0");
    EXPECT_EQ(text(home.gemsTxt), "0");
    // One frame is 1/60 s of 1800 s, about 0.000009 of the bar, hence the tolerance.
    EXPECT_NEAR(home.timerSlider->value(), 0, 1e-4f);
    EXPECT_EQ(text(home.rwTimerTxt), "29m 59s");
}

TEST_F(HomeViewTest, TheTextsOfTheHomeScreen) {
    // The world is stored counting from zero, so 1 reads as "World 2".
    platform.prefs().setInt("World", 1);
    platform.prefs().setInt("BestWave", 17);
    start();
    EXPECT_EQ(text(home.battleTxt), "Battle");
    EXPECT_EQ(text(home.homeWorldTxt), "World 2");
    EXPECT_EQ(text(home.bestWaveTxt), "Best wave: 17");
    EXPECT_EQ(text(home.unLockTxt), "Clear every wave to unlock the next world");
    EXPECT_EQ(text(home.claimTxt), "Collect");
}

struct ClaimCase {
    float stored;
    int gold, gems;
    bool full;
};

// GoogleTest finds this overload through the namespace of ClaimCase and uses it to describe a
// failing parameter.
void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << "{" << c.stored << " s stored, " << c.gold << " gold, " << c.gems << " gems, "
         << (c.full ? "full" : "not full") << "}";
}

class HomeViewClaim : public HomeViewTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(HomeViewClaim, LoadsTheBarAndItsAmounts) {
    startWithClaimTimer(GetParam().stored);
    EXPECT_EQ(home.goldClaim(), GetParam().gold);
    EXPECT_EQ(home.gemsClaim(), GetParam().gems);
    EXPECT_EQ(text(home.goldTxt), std::to_string(GetParam().gold));
    EXPECT_EQ(home.full(), GetParam().full);
    if (GetParam().full) {
        EXPECT_EQ(text(home.rwTimerTxt), "Full");
    }
}

// Amounts are the filled share of 500 gold and 5 gems, cut to whole numbers: 900 s of 1800 s gives
// 250 gold and 2.5, so 2, gems. Stored times outside the range are clamped, 1e9 to full and -50 to
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, HomeViewClaim,
                         ::testing::Values(ClaimCase{0, 0, 0, false}, ClaimCase{900, 250, 2, false},
                                           ClaimCase{1799, 499, 4, false}, ClaimCase{1800, 500, 5, true},
                                           ClaimCase{1e9f, 500, 5, true}, ClaimCase{-50, 0, 0, false}));

TEST_F(HomeViewTest, TheBarFillsToFullWhileTheGameRuns) {
    startWithClaimTimer(1799);
    // With the frame from start() this makes 59/60 s, just short of full; two more frames pass
    // 1800 s.
    steps(58);
    EXPECT_FALSE(home.full());
    EXPECT_EQ(home.goldClaim(), 499);
    steps(2);
    EXPECT_TRUE(home.full());
    EXPECT_EQ(home.goldClaim(), 500);
    EXPECT_EQ(home.gemsClaim(), 5);
    EXPECT_EQ(text(home.rwTimerTxt), "Full");
    EXPECT_EQ(home.timerSlider->value(), 1);
}

TEST_F(HomeViewTest, CollectingPaysTheAmountsAndEmptiesTheBar) {
    startWithClaimTimer(1800);
    steps(12);
    ASSERT_TRUE(tap("HomeView.ClaimRW"));
    EXPECT_EQ(game.currentGem, 5);
    EXPECT_EQ(game.StoredGold(), 500);
    EXPECT_EQ(home.goldClaim(), 0);
    EXPECT_FALSE(home.full());
    // Checked before another frame runs, since the next one starts filling the bar again.
    EXPECT_EQ(home.timerSlider->value(), 0);
    steps(1);
    EXPECT_EQ(text(home.rwTimerTxt), "29m 59s");
}

TEST_F(HomeViewTest, CollectingAnEmptyBarAddsNothing) {
    startWithClaimTimer(0);
    home.ClaimRW();
    EXPECT_EQ(game.currentGem, 0);
    EXPECT_EQ(game.StoredGold(), 0);
}

TEST_F(HomeViewTest, TheBarIsStoredOnlyWhenTheGameSavesEverything) {
    startWithClaimTimer(100);
    steps(60);
    EXPECT_EQ(platform.prefs().getFloat("ClaimTimer"), 100);
    scene.sendPause(true);
    // 61 frames have run, so the stored value is about 101.017.
    EXPECT_NEAR(platform.prefs().getFloat("ClaimTimer"), 101, 0.05f);
}

TEST_F(HomeViewTest, TheBattleButtonFinishesTutorialStepOneAndStartsStepTwo) {
    start();
    steps(12);
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    EXPECT_EQ(tut.finishTut1, 1);
    EXPECT_EQ(platform.prefs().getInt("Tut1"), 1);
    EXPECT_EQ(platform.prefs().getInt("Tut2"), 1) << "stored when the step starts";
    steps(12);
    EXPECT_TRUE(hidden(tut));
    EXPECT_TRUE(hidden(home));
    EXPECT_TRUE(shown(hud));
    // Brings the time since the tap to two seconds.
    steps(2 * 60 - 12);
    EXPECT_EQ(text(tut.text2), "Spend your coins on upgrades to make the turret stronger!");
    EXPECT_TRUE(tut.hand2->activeSelf());
    steps(12 + 3 * 60);
    EXPECT_TRUE(hidden(tut));
    EXPECT_EQ(tut.finishTut2, 1);
}

TEST_F(HomeViewTest, TheTitleOpensThePopup) {
    finishTutorial();
    start();
    steps(12);
    ASSERT_TRUE(tap("HomeView.ShowTWUpView"));
    steps(12);
    EXPECT_TRUE(shown(*ui.twUpView));
    ASSERT_TRUE(tap("TWUpView.HideView"));
    steps(12);
    EXPECT_TRUE(hidden(*ui.twUpView));
}

} // namespace
