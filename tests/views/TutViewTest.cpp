/*
 * Follows the tutorial's four steps through real game events: the start, the battle button, the
 * return home and the factory tab. Each step has a hand, a finishTut field in memory and a stored
 * "Tut" flag, and the cases check when each of them changes. Stored flags are written before the
 * start, and time is counted in frames of 1/60 s, so many checks sit on the last frame before a
 * change and on the change itself.
 */
#include "views/TutView.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr const char* tutTitle = "Tutorial";
constexpr const char* battlePrompt = "Tap Battle to start defending your turret!";
constexpr const char* upgradePrompt = "Spend your coins on upgrades to make the turret stronger!";
constexpr const char* factoryPrompt = "Open the Factory to buy permanent upgrades with gold!";
constexpr int fade = 12; // frames of a 0.2 s fade at speed 1

class TutViewTest : public ViewsFixture {
protected:
    // Index 0 is hand1. Comparing the whole array also proves that the other hands are off.
    std::array<bool, 4> hands() const {
        return {tut.hand1->activeSelf(), tut.hand2->activeSelf(), tut.hand3->activeSelf(),
                tut.hand4->activeSelf()};
    }
    int stored(const char* key) { return platform.prefs().getInt(key); }
    // Every step finished except the one given (0: none left open).
    void finishAllBut(int step) {
        finishTutorial();
        // Must follow finishTutorial(), which would otherwise mark the reopened step as done
        // again.
        if (step != 0) platform.prefs().setInt("Tut" + std::to_string(step), 0);
    }
    void startAtHome() {
        start();
        steps(fade);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void battle() { ASSERT_TRUE(tap("HomeView.GoBattle")); }
    // Back home once the run's screens have faded in, and the home screens have settled.
    void returnHome() {
        // Takes 24 frames, 12 of them after BackToHome(). Callers subtract these from their own
        // counts.
        steps(fade);
        game.BackToHome();
        steps(fade);
    }
};

TEST_F(TutViewTest, TheFirstStartPromptsForTheBattleButtonWhichEndsStepOne) {
    startAtHome();
    EXPECT_TRUE(shown(tut));
    EXPECT_TRUE(tut.dialog->activeSelf());
    EXPECT_EQ(text(tut.text1), tutTitle);
    EXPECT_EQ(text(tut.text2), battlePrompt);
    EXPECT_EQ(hands(), (std::array<bool, 4>{true, false, false, false}));
    steps(10 * 60);
    EXPECT_TRUE(shown(tut)) << "step 1 waits for the battle button";
    EXPECT_TRUE(hidden(tabs));
    EXPECT_FALSE(hud.settingBtn->activeSelf());

    battle(); // the prompt lies over the button and lets the touch through
    // The field and the stored flag both change within the tap, before a frame runs; only the fade
    // needs time.
    EXPECT_EQ(tut.finishTut1, 1);
    EXPECT_EQ(stored("Tut1"), 1);
    steps(fade);
    EXPECT_TRUE(hidden(tut));
}

// Game time advances by timeScale / 60 s a frame, so the 2 s delay and the 3 s display take 120
// and 180 frames at speed 1, but 60 and 90 at speed 2.
struct SpeedCase {
    float timeScale;
    int framesUntilShown; // after the battle button
    int framesShown;      // until the closing routine ends
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << "{speed " << c.timeScale << ", shown after " << c.framesUntilShown << " frames for "
         << c.framesShown << "}";
}

// Adds only the parameter interface, because TestWithParam would bring in a second Test base
// beside the fixture's.
class TutStepTwoTest : public TutViewTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(TutStepTwoTest, StepTwoShowsTwoSecondsIntoTheFirstRunForThreeSecondsOfGameTime) {
    startAtHome();
    battle();
    // Set before any frame runs, so the whole delay passes at the tested speed.
    scene.time().timeScale = GetParam().timeScale;
    EXPECT_EQ(stored("Tut2"), 1) << "stored as soon as the run starts it";
    steps(GetParam().framesUntilShown - 1);
    EXPECT_FALSE(tut.hand2->activeSelf());
    steps(1);
    EXPECT_EQ(hands(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(text(tut.text2), upgradePrompt);
    steps(GetParam().framesShown - 1);
    // The field lags behind the store: "Tut2" is 1 from the start of the run, finishTut2 only when
    // the closing routine ends.
    EXPECT_EQ(tut.finishTut2, 0);
    steps(1);
    EXPECT_EQ(tut.finishTut2, 1);
    steps(fade);
    EXPECT_TRUE(hidden(tut));
}

INSTANTIATE_TEST_SUITE_P(GameSpeeds, TutStepTwoTest,
                         testing::Values(SpeedCase{1, 120, 180}, SpeedCase{2, 60, 90}));

TEST_F(TutViewTest, StepThreeShowsOnTheFirstReturnHomeOnly) {
    finishAllBut(3);
    startAtHome();
    battle();
    returnHome();
    EXPECT_TRUE(shown(tut));
    EXPECT_EQ(text(tut.text1), tutTitle);
    EXPECT_EQ(text(tut.text2), factoryPrompt);
    EXPECT_EQ(hands(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(shown(tabs));
    EXPECT_TRUE(hud.settingBtn->activeSelf());
    // Step 3 began at BackToHome() and returnHome() has already run 12 of its 180 frames, so 168
    // remain.
    steps(3 * 60 - fade);
    EXPECT_EQ(stored("Tut3"), 1);
    steps(fade);
    EXPECT_TRUE(hidden(tut));

    battle();
    returnHome();
    EXPECT_TRUE(hidden(tut)) << "a finished step does not come back";
}

TEST_F(TutViewTest, AStepLeftBeforeItsThreeSecondsIsNotStoredAndComesBackAtItsTrigger) {
    finishAllBut(3);
    startAtHome();
    game.BackToHome();
    // No frame has run since BackToHome(), so frame 179 still leaves the step open and frame 180
    // stores it.
    steps(3 * 60 - 1);
    EXPECT_EQ(stored("Tut3"), 0) << "a game closed now shows step 3 again";
    EXPECT_EQ(tut.finishTut3, 0);
    steps(1);
    EXPECT_EQ(stored("Tut3"), 1);
}

TEST_F(TutViewTest, StoredStepsAreNeverShownAgain) {
    finishTutorial();
    startAtHome();
    EXPECT_TRUE(hidden(tut));
    battle();
    steps(6 * 60);
    EXPECT_TRUE(hidden(tut)) << "step 2 was stored when a run first started it";
    returnHome();
    // This tab is the trigger of step 4, which must stay away as well.
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory"));
    steps(fade);
    EXPECT_TRUE(hidden(tut));
    EXPECT_EQ(hands(), (std::array<bool, 4>{false, false, false, false}));

    tut.ShowTut1();
    tut.ShowTut2();
    tut.ShowTut3();
    tut.ShowTut4();
    steps(6 * 60);
    EXPECT_TRUE(hidden(tut)) << "nor when asked for directly";
    EXPECT_EQ(hands(), (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(TutViewTest, StepsShareTheViewAndEachRoutineStoresItsOwnStep) {
    finishAllBut(0);
    platform.prefs().setInt("Tut3", 0);
    platform.prefs().setInt("Tut4", 0);
    startAtHome();
    game.BackToHome(); // step 3
    steps(60);
    ASSERT_TRUE(tap("BottomHomeTab.ChooseFactory")); // step 4, while step 3 closes
    EXPECT_EQ(hands(), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_FALSE(tut.dialog->activeSelf());
    // Step 3 is 60 frames old here, so it closes after 120 more and has faded out after 132. Step
    // 4 is then 132 frames old, 48 short of storing itself; the 60 frames that follow take it past
    // 180.
    steps(2 * 60 + fade);
    EXPECT_TRUE(hidden(tut)) << "step 3's routine hides step 4 too";
    EXPECT_EQ(stored("Tut3"), 1);
    EXPECT_EQ(stored("Tut4"), 0);
    steps(60);
    EXPECT_EQ(stored("Tut4"), 1);
    EXPECT_EQ(tut.finishTut4, 1);
}

TEST_F(TutViewTest, ASecondBattleBeforeStepTwoHasEndedStartsItAgain) {
    // Leaves steps 1 and 2 open, and keeps step 3 from appearing on the return home in between.
    platform.prefs().setInt("Tut3", 1);
    platform.prefs().setInt("Tut4", 1);
    startAtHome();
    battle();
    returnHome();
    // 24 frames went into returnHome(), so these 36 put the second battle exactly 60 frames after
    // the first.
    steps(60 - 2 * fade);
    battle(); // at 1 s; finishTut2 is still 0: only the store knows the step was started
    // Frame 179 since the first battle, with the prompt up since frame 120. On frame 180 the
    // second routine's own 2 s delay ends and the fade-in starts over from a low alpha.
    steps(2 * 60 - 1);
    EXPECT_TRUE(shown(tut)) << "the first routine's prompt, since 2 s";
    steps(1);
    EXPECT_LT(tut.fadeGroup->alpha, 0.5f) << "the second routine shows the prompt again at 3 s";
    // Reaches frame 312: the first routine closes at 300 and the fade takes 12. The second routine
    // would close only at 360.
    steps(2 * 60 + fade);
    EXPECT_EQ(tut.finishTut2, 1);
    EXPECT_TRUE(hidden(tut)) << "the first routine's close at 5 s hides both";
}

// Writes outside 1 to 4 are dropped and reads there give 0. The holder's FinishedTut() answers the
// same as the view's.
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
