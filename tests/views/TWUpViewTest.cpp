/*
 * Drives one popup through real taps and frame steps: it opens from the home screen, keeps touches
 * from the controls under it, and gives them back once it has faded out.
 */
#include "views/TWUpView.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class TWUpViewTest : public ViewsFixture {};

TEST_F(TWUpViewTest, TheHomeScreenOpensThePopupAndItsCloseButtonFadesItOut) {
    finishTutorial();
    start();
    // Twelve frames cover a 0.2 s fade, so the home screen has settled before the first tap.
    steps(12);
    TWUpView& popup = *ui.twUpView;
    ASSERT_TRUE(tap("HomeView.ShowTWUpView"));
    steps(12);
    EXPECT_TRUE(shown(popup));
    EXPECT_EQ(popup.guideTitleTxt->text, platform.localization().text("TUT_TITLE"));
    const char* guideIds[] = {"TUT0", "TUT1", "TUT2", "HINT_TEXT_2"};
    for (size_t step = 0; step < 4; ++step)
        EXPECT_EQ(popup.guideStepTxt[step]->text, platform.localization().text(guideIds[step]))
            << "step " << step + 1;
    EXPECT_FALSE(tap("HomeView.GoBattle")) << "the open popup covers the home screen";

    ASSERT_TRUE(tap("TWUpView.HideView"));
    EXPECT_TRUE(popup.isShow) << "it fades out over 0.2 s";
    steps(12);
    EXPECT_TRUE(hidden(popup));
    EXPECT_TRUE(tap("HomeView.GoBattle"));
}

} // namespace
