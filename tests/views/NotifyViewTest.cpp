/*
 * Checks that a notice shows its text, hides itself after one second of game time and never blocks
 * the buttons beneath it.
 */
#include "views/NotifyView.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class NotifyViewTest : public ViewsFixture {
protected:
    NotifyView& notice = *ui.notiView;
};

TEST_F(NotifyViewTest, ShowsTheMessageAndHidesItselfAfterOneSecond) {
    start();
    ui.ShowNotice("ALERT_LACK_GEM");
    EXPECT_EQ(text(notice.contentTxt), "Not enough gems!");
    steps(12);
    EXPECT_TRUE(shown(notice));
    steps(60 - 12);
    EXPECT_TRUE(notice.isShow) << "the hide starts at one second";
    steps(12);
    EXPECT_TRUE(hidden(notice));
}

// Showing again doesn't restart the countdown: the first hide comes at 60 frames and is complete
// by 72. The second one's would come at 90, when nothing is visible.
TEST_F(NotifyViewTest, ASecondNoticeWithinTheSecondGoesWhenTheFirstOnesSecondRunsOut) {
    start();
    notice.InitContent("first");
    notice.ShowView();
    steps(30);
    notice.InitContent("second");
    notice.ShowView();
    EXPECT_EQ(text(notice.contentTxt), "second");
    steps(30 + 12);
    EXPECT_TRUE(hidden(notice)) << "hidden 1.2 s after the first show";
    steps(30);
    EXPECT_TRUE(hidden(notice)) << "the second routine's hide changes nothing visible";
}

TEST_F(NotifyViewTest, AtDoubleSpeedANoticeStaysHalfASecond) {
    start();
    scene.time().timeScale = 2;
    notice.ShowView();
    // 29 frames at double speed are about 0.97 s of game time; seven more reach 1.2 s, covering
    // the hide as well.
    steps(29);
    EXPECT_TRUE(notice.isShow);
    steps(7);
    EXPECT_TRUE(hidden(notice));
}

TEST_F(NotifyViewTest, AShownNoticeLetsTouchesThrough) {
    finishTutorial();
    start();
    steps(12);
    ui.ShowNotice("ALERT_LACK_GEM");
    steps(12);
    EXPECT_TRUE(tap("HomeView.GoBattle"));
}

} // namespace
