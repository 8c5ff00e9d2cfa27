/*
 * Drives a boost button and its timer text in a bare scene without services, one frame at a time.
 * The tests press the button, run frames or set the timer directly, then compare the remaining
 * seconds with the written text. Frames last a sixtieth of a second, so 60 steps take one second
 * off the timer.
 */
#include "views/BoostButton.h"

#include "platform/core/Scene.h"
#include "platform/headless/NullServices.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

namespace {

class BoostButtonTest : public ::testing::Test {
protected:
    BoostButtonTest() {
        // The members below are initialised before this body runs, so label and boost already
        // exist here. Both are set before the first step.
        boost.timerText = label;
        boost.cowntDownTimer = 60;
        scene.step();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.step();
    }
    bool textShown() const { return label.entity().activeSelf(); }

    lt::Scene scene{lt::nullServices()};
    lt::UiText& label = scene.createEntity("timerText").addComponent<lt::UiText>();
    BoostButton& boost = scene.createEntity("boost").addComponent<BoostButton>();
};

TEST_F(BoostButtonTest, StartsWithoutABoostAndItsTextHidden) {
    EXPECT_FALSE(boost.active());
    EXPECT_FALSE(textShown());
}

TEST_F(BoostButtonTest, ABoostCountsDownAndEnds) {
    boost.ActiveTimer();
    EXPECT_TRUE(textShown());
    EXPECT_EQ(boost.timer, 60);
    // 3598 of the minute's 3600 frames: about 0.03 s is left, which is still active but already
    // reads as zero seconds.
    steps(60 * 60 - 2);
    EXPECT_TRUE(boost.active());
    EXPECT_EQ(label.text, "0m 0s");
    steps(4); // a float countdown ends within a frame or two of a minute
    EXPECT_FALSE(boost.active());
    EXPECT_FALSE(textShown());
    EXPECT_EQ(boost.timer, 0);
}

TEST_F(BoostButtonTest, TheLastFrameOfABoostShowsNoTimeBelowZero) {
    boost.ActiveTimer();
    boost.timer = 0.01f; // less than one frame left: the step takes it below zero
    steps(1);
    EXPECT_TRUE(boost.active());
    EXPECT_EQ(label.text, "0m 0s");
}

TEST_F(BoostButtonTest, PressingARunningBoostAddsFiveMinutes) {
    boost.ActiveTimer();
    steps(600);
    boost.ActiveTimer();
    // 60 s less the 10 s that ran, plus 300.
    EXPECT_NEAR(boost.timer, 350, 1e-3f);
    EXPECT_EQ(label.text, "0m 50s") << "rewritten on the next frame";
    steps(1);
    // 350 s less one frame is 349.98, and the fraction is cut off, not rounded.
    EXPECT_EQ(label.text, "5m 49s");
}

TEST_F(BoostButtonTest, MinutesAddedWithoutABoostAreOverwrittenByTheNextPress) {
    boost.AddMoreMinutes();
    EXPECT_EQ(boost.timer, 300);
    boost.ActiveTimer();
    EXPECT_EQ(boost.timer, 60);
}

} // namespace
