/*
 * Opens ads directly on the real test-ad screen and checks its texts, its countdown and the answer
 * it gives on closing. play() hands over a callback that appends to answers, so the vector shows
 * both the outcomes and their order. Time moves by realSeconds(), and closing goes through tap(),
 * which fails when the hit test finds another control or none. The tutorial is marked as finished
 * before the start, so the home screen lies beneath the ad.
 */
#include "views/TestAdView.h"

#include "platform/services/Localization.h"
#include "platform/ui/UiImage.h"
#include "support/CaseName.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using KIND = TestAdScreen::KIND;

// The shipped test-ad screen, with the answers it gives written down.
class TestAdViewTest : public ViewsFixture {
protected:
    TestAdViewTest() {
        finishTutorial();
        start();
    }
    void play(KIND kind, float countdown = 5) {
        view.PlayAd(kind, countdown, [this](bool completed) { answers.push_back(completed); });
    }
    // Counts 60 frames a second whatever the time scale, rounded to the nearest frame: 4.99 s is
    // 299.4 and gives 299 frames, one short of the 300 that make 5 s.
    void realSeconds(float seconds) { steps(static_cast<int>(seconds * 60 + 0.5f)); }
    std::string closeSprite() const { return view.closeImg->sprite; }

    // Initialised after the base class, whose constructor has built ui by then.
    TestAdView& view = *ui.testAdView;
    std::vector<bool> answers;
};

// No frame is stepped between opening the ad and the checks, so everything here has to be in place
// when PlayAd returns.
TEST_F(TestAdViewTest, AnAdCoversTheGameAtOnceAndSaysItIsATest) {
    play(KIND::REWARDED);
    EXPECT_TRUE(shown(view)) << "no fade: an ad covers the game the moment it opens";
    EXPECT_EQ(text(view.titleTxt), "TEST AD");
    EXPECT_EQ(text(view.kindTxt), "Rewarded video");
    EXPECT_EQ(text(view.countdownTxt), "Reward in 5 s");
    EXPECT_EQ(text(view.closeTxt), "Skip");
    EXPECT_EQ(closeSprite(), "btn_grey");
    EXPECT_FALSE(tap("HomeView.GoBattle")) << "the home screen beneath takes no touch";
    EXPECT_TRUE(answers.empty());
}

TEST_F(TestAdViewTest, TheCountdownRunsInRealTimeWhateverTheGameSpeed) {
    // At double speed the 2 real seconds are 4 seconds of game time. A countdown in game time
    // would say 1 s; the expected 3 s and a bar near 2 / 5 = 0.4 show that it ignores the scale.
    scene.time().timeScale = 2;
    play(KIND::INTERSTITIAL);
    realSeconds(2);
    EXPECT_EQ(text(view.countdownTxt), "The ad ends in 3 s");
    EXPECT_GT(view.countdownFill->fillAmount, 0.35f);
    EXPECT_LT(view.countdownFill->fillAmount, 0.45f);
}

struct CloseCase {
    const char* name;
    KIND kind;
    float closedAfter; // real seconds
    bool completed;
    const char* countdown; // what the screen says just before the close
    const char* button;
    const char* sprite;
};

// gtest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// beside the one in ViewsFixture.
class TestAdViewCloseTest : public TestAdViewTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(TestAdViewCloseTest, TheCloseButtonCompletesTheAdOnlyOnceTheCountdownIsOver) {
    play(GetParam().kind);
    realSeconds(GetParam().closedAfter);
    EXPECT_EQ(text(view.countdownTxt), GetParam().countdown);
    EXPECT_EQ(text(view.closeTxt), GetParam().button);
    EXPECT_EQ(closeSprite(), GetParam().sprite);
    ASSERT_TRUE(tap("TestAdView.CloseAd"));
    EXPECT_EQ(answers, std::vector<bool>{GetParam().completed});
    EXPECT_TRUE(hidden(view));
    EXPECT_FALSE(view.Playing());
    // The second tap is there for the answer count below: one ad must answer once, even if the
    // player taps again.
    EXPECT_FALSE(tap("TestAdView.CloseAd")) << "a closed screen takes no touch";
    EXPECT_EQ(answers.size(), 1u);
}

// The cases sit on both sides of the end. At 4.99 s one frame is left and the text still says 1 s,
// so the remaining time is rounded up; at 5 s the ad counts as completed. The 30 s case shows that
// a finished ad stays open until it is closed.
INSTANTIATE_TEST_SUITE_P(
    Answers, TestAdViewCloseTest,
    testing::Values(CloseCase{"RewardedAtOnce", KIND::REWARDED, 0, false, "Reward in 5 s", "Skip",
                              "btn_grey"},
                    CloseCase{"RewardedInTheLastFrame", KIND::REWARDED, 4.99f, false, "Reward in 1 s", "Skip",
                              "btn_grey"},
                    CloseCase{"RewardedAtTheEnd", KIND::REWARDED, 5, true,
                              "Reward earned: close the ad to collect it", "Close", "btn_green"},
                    CloseCase{"RewardedLongAfter", KIND::REWARDED, 30, true,
                              "Reward earned: close the ad to collect it", "Close", "btn_green"},
                    CloseCase{"InterstitialEarly", KIND::INTERSTITIAL, 2, false, "The ad ends in 3 s", "Skip",
                              "btn_grey"},
                    CloseCase{"InterstitialAtTheEnd", KIND::INTERSTITIAL, 5, true, "The ad is over", "Close",
                              "btn_green"}),
    CaseName());

TEST_F(TestAdViewTest, AnAdAskedForWhileOneIsOpenWaitsItsTurnWithItsOwnCountdown) {
    // The first ad has 4 s left when the second is asked for. Closing it early answers false and
    // brings up the second in the same tap, with its full 3 s.
    play(KIND::REWARDED, 5);
    realSeconds(1);
    play(KIND::INTERSTITIAL, 3);
    EXPECT_EQ(text(view.kindTxt), "Rewarded video") << "the first stays on screen";
    ASSERT_TRUE(tap("TestAdView.CloseAd"));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(shown(view));
    EXPECT_EQ(text(view.kindTxt), "Ad break");
    EXPECT_EQ(text(view.countdownTxt), "The ad ends in 3 s");
    realSeconds(3);
    ASSERT_TRUE(tap("TestAdView.CloseAd"));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(hidden(view));
}

// Every word of the screen comes from the table: a missing row or language would show the
// text's identifier instead.
TEST_F(TestAdViewTest, EveryWordIsTranslatedInEveryLanguage) {
    lt::Localization& table = *scene.services().localization;
    for (int column = 0; column < table.languageCount(); ++column) {
        const std::string language(table.languageAt(column));
        table.setLanguage(language);
        for (KIND kind : {KIND::REWARDED, KIND::INTERSTITIAL}) {
            play(kind, 1);
            // The texts are read twice, as the countdown and the button change their words when
            // the second is over.
            std::vector<std::string> shownTexts{text(view.titleTxt), text(view.kindTxt), text(view.noteTxt),
                                                text(view.countdownTxt), text(view.closeTxt)};
            realSeconds(1);
            shownTexts.push_back(text(view.countdownTxt));
            shownTexts.push_back(text(view.closeTxt));
            for (const std::string& shownText : shownTexts)
                EXPECT_EQ(shownText.find("TEST_AD"), std::string::npos) << language << ": " << shownText;
            // Closing makes room for the next ad, which would otherwise wait behind this one. The
            // tap's result is not checked here; a missed close shows up in the count of answers,
            // two for each language.
            tap("TestAdView.CloseAd");
        }
    }
    EXPECT_EQ(answers.size(), static_cast<size_t>(2 * table.languageCount()));
}

} // namespace
