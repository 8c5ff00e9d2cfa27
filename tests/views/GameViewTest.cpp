/*
 * Runs the in-run HUD inside a headless game and checks its texts, its revive countdown and its
 * timed coin offer. Tests enter a run through startRun, which attaches an ad side that only
 * records requests; the reward comes when a test calls ui.OnRewardEarned itself or calls the HUD's
 * callback. Waiting is done by stepping frames, 60 to a second at speed 1, so the frame counts are
 * chosen around the moment a countdown ends. Several tests write the game's or the HUD's fields
 * directly to reach a state, then call the refresh or step on to see it.
 */
#include "views/GameView.h"

#include "game/AdControl.h"
#include "platform/core/Entity.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "views/TextFormat.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// An ad side that remembers what was asked for; the test grants it when it likes.
class PendingAds : public AdControl {
public:
    // Kept in order of request, so a test can compare the whole list or just the last entry.
    std::vector<REWARD_TYPE> asked;
    void ShowRewardedAd(REWARD_TYPE type) override { asked.push_back(type); }
    void ShowInterstital() override {}
};

class GameViewTest : public ViewsFixture {
protected:
    // The tutorial is finished before start(), and the twelve frames at the end are 0.2 s at speed
    // 1. A failed ASSERT here leaves only this helper, not the calling test.
    void startRun() {
        finishTutorial();
        start();
        ui.ads = &ads;
        ASSERT_TRUE(tap("HomeView.GoBattle"));
        steps(12);
    }
    bool offerShown() const { return hud.coinX4Random->activeSelf(); }
    // Runs frames until the offer shows; the game time it took, or -1 within the limit.
    double secondsUntilOffer(double limit) {
        // Measured in game time, so the limit takes fewer frames at a higher speed. An offer
        // already up gives 0, so a caller's check for more than 0 rejects that as well as the -1
        // of a timeout.
        const double begin = scene.time().time;
        while (!offerShown() && scene.time().time - begin < limit)
            scene.step();
        return offerShown() ? scene.time().time - begin : -1;
    }

    PendingAds ads;
};

TEST_F(GameViewTest, CurrencyTextsIncludeTheRunsGoldAndGems) {
    startRun();
    game.currentCoin = 7;
    game.currentGold = 100;
    game.goldInGame = 25;
    game.currentGem = 3;
    game.gemsInGame = 2;
    game.currentCrystal = 9;
    hud.RefreshCurrencyText();
    EXPECT_EQ(text(hud.coinTxt), "7");
    EXPECT_EQ(text(hud.goldTxt), "125");
    EXPECT_EQ(text(hud.gemTxt), "5");
    EXPECT_EQ(text(hud.crystalTxt), "9");
    // The largest 32-bit int plus the 25 gold of the run is 2147483672, which only a wider type
    // can hold.
    game.currentGold = 2147483647;
    hud.RefreshCurrencyText();
    EXPECT_EQ(text(hud.goldTxt), "2147483672") << "a sum near the limit is written whole";
}

struct HealthCase {
    float current, max;
    const char* text;
    float fraction;
};

// GoogleTest finds this by the argument's type when it prints a parameter, so it has to stay in
// the namespace of HealthCase.
void PrintTo(const HealthCase& c, std::ostream* out) {
    *out << c.current << "_of_" << c.max;
}

class GameViewHealth : public GameViewTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(GameViewHealth, WritesRoundedHealthAndTheFraction) {
    startRun();
    hud.UpdateTurretHPSlider(GetParam().current, GetParam().max);
    EXPECT_EQ(text(hud.turretHpText), GetParam().text);
    EXPECT_FLOAT_EQ(hud.turretHPSlider->value(), GetParam().fraction);
}

// Halves round to the even neighbour: 2.5 is written as 2, 10.5 as 10 and 3.5 as 4. The bar uses
// the unrounded values, 2.5 / 10.5. A maximum of zero must give 0 and not a division result, and
// negative health keeps its sign in the text while the bar stops at 0.
INSTANTIATE_TEST_SUITE_P(Cases, GameViewHealth,
                         ::testing::Values(HealthCase{2.5f, 10.5f, "2/10", 2.5f / 10.5f},
                                           HealthCase{3.5f, 10, "4/10", 0.35f},
                                           HealthCase{10, 10, "10/10", 1}, HealthCase{0, 0, "0/0", 0},
                                           HealthCase{-1, 8, "-1/8", 0}));

// The HUD is told the health every frame and writes only what changed: each change still shows.
TEST_F(GameViewTest, TheHealthTextAndBarFollowEveryChangeOfTheRoundedHealth) {
    startRun();
    struct Step {
        float current, max;
        const char* text;
    };
    // The order matters, as each step is compared with what the one before left on screen. 10 to
    // 9.6 keeps the text but moves the bar to 0.96, 9.4 changes both, and the next step changes
    // the maximum alone.
    const Step steps[] = {{10, 10, "10/10"},  {10, 10, "10/10"}, {9.6f, 10, "10/10"}, {9.4f, 10, "9/10"},
                          {9.4f, 12, "9/12"}, {12, 12, "12/12"}, {0, 12, "0/12"}};
    for (const Step& step : steps) {
        hud.UpdateTurretHPSlider(step.current, step.max);
        EXPECT_EQ(text(hud.turretHpText), step.text) << step.current << " of " << step.max;
        EXPECT_FLOAT_EQ(hud.turretHPSlider->value(), step.current / step.max);
        // The slider's value alone would not prove that the bar is redrawn, so the fill image it
        // points to is checked too.
        const lt::Entity* fill = hud.turretHPSlider->entity().find(hud.turretHPSlider->fillPath);
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->getComponent<lt::UiImage>()->fillAmount, step.current / step.max);
    }
}

TEST_F(GameViewTest, WaveTextsAndProgress) {
    startRun();
    hud.RefreshWaveText(12);
    hud.RefreshWaveProgress(0.25f);
    EXPECT_EQ(text(hud.waveTxt), "Wave ");
    EXPECT_EQ(text(hud.waveValueTxt), "12");
    EXPECT_FLOAT_EQ(hud.waveProgress->value(), 0.25f);
}

struct SpeedLabel {
    float speed;
    const char* label;
};

void PrintTo(const SpeedLabel& c, std::ostream* out) {
    *out << "speed_" << c.speed;
}

class GameViewSpeedLabel : public GameViewTest, public ::testing::WithParamInterface<SpeedLabel> {};

TEST_P(GameViewSpeedLabel, NamesTheSpeed) {
    startRun();
    scene.time().timeScale = GetParam().speed;
    hud.RefreshSpeedText();
    EXPECT_EQ(text(hud.gameSpeedText), "Speed");
    EXPECT_EQ(text(hud.gameSpeedValueText), GetParam().label);
}

// Of the speeds tried, 1 and 1.5 have labels of their own; the rest, even 0.5 and 3, read X2.
INSTANTIATE_TEST_SUITE_P(Cases, GameViewSpeedLabel,
                         ::testing::Values(SpeedLabel{1, "X1"}, SpeedLabel{1.5f, "X1.5"}, SpeedLabel{2, "X2"},
                                           SpeedLabel{0.5f, "X2"}, SpeedLabel{3, "X2"}));

TEST_F(GameViewTest, TheSpeedButtonCyclesAndTheLabelFollows) {
    startRun();
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tap("GameView.ChangeGameSpeed"));
        labels.push_back(text(hud.gameSpeedValueText));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"X1.5", "X2", "X1"}));
    // This button picks 1.5 directly instead of taking the next speed of the cycle.
    ASSERT_TRUE(tap("GameView.ChangeGameSpeed15X"));
    EXPECT_EQ(text(hud.gameSpeedValueText), "X1.5");
    EXPECT_EQ(platform.review().requests(), 1);
}

TEST_F(GameViewTest, DoubleSpeedWaitsForTheReward) {
    startRun();
    ASSERT_TRUE(tap("GameView.ChangeGameSpeed2X"));
    EXPECT_EQ(ads.asked, std::vector<REWARD_TYPE>{REWARD_TYPE::X2Speed});
    // The request alone must leave speed and label as they were; only the granted reward changes
    // them.
    EXPECT_EQ(scene.time().timeScale, 1);
    EXPECT_EQ(text(hud.gameSpeedValueText), "X1");
    ui.OnRewardEarned(REWARD_TYPE::X2Speed);
    EXPECT_EQ(scene.time().timeScale, 2);
    EXPECT_EQ(text(hud.gameSpeedValueText), "X2");
}

TEST_F(GameViewTest, ALanguageSwitchRewritesTheFixedTexts) {
    startRun();
    game.remainRetrive = 3;
    platform.localization().setLanguage("French");
    ui.UpdateLang();
    const lt::Localization& french = platform.localization();
    EXPECT_EQ(text(hud.gameSpeedText), french.text("LAB_GAME_SPEED"));
    EXPECT_EQ(text(hud.waveTxt), std::string(french.text("LB_WAVE")) + " ");
    EXPECT_EQ(text(hud.remainRetriveTxt), FormatText(french.text("REVIVAL_STATUS_MAX"), {"3", "5"}));
    // Without this the checks above would also pass if the French text were the same as the
    // English one.
    EXPECT_NE(text(hud.waveTxt), "Wave ");
}

TEST_F(GameViewTest, ReviveCounterUsesItsFormat) {
    startRun();
    EXPECT_EQ(text(hud.remainRetriveTxt), "Revives: 5/5");
    EXPECT_FALSE(hud.retriveTimerTxt->entity().activeSelf()) << "a full counter shows no countdown";
}

TEST_F(GameViewTest, UsingRevivesStartsTheCountdownWhenTheCounterLeavesFull) {
    startRun();
    // One revive is spent: 5 becomes 4, the 900 s countdown begins and the new count is stored at
    // once.
    hud.GetRetrive();
    EXPECT_EQ(game.remainRetrive, 4);
    EXPECT_EQ(hud.timer, 900);
    EXPECT_TRUE(hud.retriveTimerTxt->entity().activeSelf());
    EXPECT_EQ(platform.prefs().getInt("RemainRetrive"), 4);
    // 600 frames are 10 s, which leaves 890 s, or 14 minutes and 50 seconds. The float is summed
    // frame by frame, hence the tolerance.
    steps(600);
    const float left = hud.timer;
    EXPECT_NEAR(left, 890, 1e-2f);
    EXPECT_EQ(text(hud.retriveTimerTxt), "14m 50s");
    hud.GetRetrive();
    EXPECT_EQ(game.remainRetrive, 3);
    EXPECT_EQ(hud.timer, left) << "the running countdown goes on";
    EXPECT_EQ(text(hud.remainRetriveTxt), "Revives: 3/5");
}

TEST_F(GameViewTest, ARefillBelowFullRestartsTheCountdownAndAtFullHidesIt) {
    startRun();
    hud.GetRetrive();
    hud.GetRetrive();
    // Thirty frames use up the half second and the next one refills, so the timer can be compared
    // with exactly 900 afterwards. The first refill goes from 3 to 4 and starts over; the second
    // reaches 5 and stops the countdown.
    hud.timer = 0.5f;
    steps(31);
    EXPECT_EQ(game.remainRetrive, 4);
    EXPECT_EQ(hud.timer, 900);
    EXPECT_EQ(platform.prefs().getInt("RemainRetrive"), 4);
    EXPECT_TRUE(hud.retriveTimerTxt->entity().activeSelf());
    hud.timer = 0.5f;
    steps(31);
    EXPECT_EQ(game.remainRetrive, 5);
    EXPECT_FALSE(hud.retriveTimerTxt->entity().activeSelf());
    EXPECT_FALSE(hud.retriveTimerActive());
    EXPECT_EQ(text(hud.remainRetriveTxt), "Revives: 5/5");
}

TEST_F(GameViewTest, TheCountdownNeverShowsTimeBelowZero) {
    startRun();
    hud.GetRetrive();
    hud.timer = 0.01f; // less than one frame left
    // This frame takes the timer below zero, about 0.01 - 0.017, yet the text stops at zero. The
    // refill comes one frame later.
    steps(1);
    EXPECT_EQ(text(hud.retriveTimerTxt), "0m 0s");
    steps(1);
    EXPECT_EQ(game.remainRetrive, 5);
}

TEST_F(GameViewTest, TheRefillCountsGameTimeAlsoWhileTheHudIsHidden) {
    startRun();
    hud.GetRetrive();
    game.BackToHome();
    // At double speed 449 s of frames use 898 of the 900 s, and the two further seconds bring it
    // to 902, which leaves room for drift on both sides.
    scene.time().timeScale = 2;
    // A float countdown over 27000 frames drifts by a fraction of a second either way.
    steps(449 * 60);
    EXPECT_EQ(game.remainRetrive, 4);
    steps(2 * 60);
    EXPECT_EQ(game.remainRetrive, 5) << "450 s of real time at double speed";
}

TEST_F(GameViewTest, AfterALaunchTheRefillWaitsForTheFirstRun) {
    // The stored count has to be in place before start(), so that the game comes up with three
    // revives.
    platform.prefs().setInt("FirstData", 1);
    platform.prefs().setInt("RemainRetrive", 3);
    finishTutorial();
    start();
    steps(600);
    EXPECT_FALSE(hud.retriveTimerActive()) << "the home screen after a launch does not count";
    // Ten seconds at home have taken nothing off the timer, so the run begins with the full 900 s.
    EXPECT_EQ(hud.timer, 900);
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    EXPECT_TRUE(hud.retriveTimerActive());
    EXPECT_TRUE(hud.retriveTimerTxt->entity().activeSelf());
    EXPECT_EQ(text(hud.remainRetriveTxt), "Revives: 3/5");
    steps(60);
    EXPECT_EQ(text(hud.retriveTimerTxt), "14m 59s");
}

TEST_F(GameViewTest, AReviveAtZeroStaysAtZero) {
    startRun();
    game.remainRetrive = 0;
    hud.GetRetrive();
    EXPECT_EQ(game.remainRetrive, 0);
    EXPECT_EQ(text(hud.remainRetriveTxt), "Revives: 0/5");
}

TEST_F(GameViewTest, AStoredCounterAboveItsMaximumIsLoadedAsTheMaximumAndDoesNotGrow) {
    platform.prefs().setInt("FirstData", 1);
    platform.prefs().setInt("RemainRetrive", 7);
    startRun();
    EXPECT_EQ(game.remainRetrive, 5);
    // 0.1 s is six frames, so ten frames would show a refill if a full counter still counted.
    hud.timer = 0.1f;
    steps(10);
    EXPECT_EQ(game.remainRetrive, 5);
    EXPECT_FALSE(hud.retriveTimerActive());
}

TEST_F(GameViewTest, TheFirstOfferComesBetween90And350SecondsIntoTheRun) {
    startRun();
    double seconds = secondsUntilOffer(400);
    // startRun has already stepped twelve frames before the measuring begins, which the 0.2 s
    // allows for.
    EXPECT_GE(seconds, 90 - 0.2);
    EXPECT_LE(seconds, 350);
    EXPECT_TRUE(hud.offerCountingDown());
}

TEST_F(GameViewTest, NoOfferIsShownAtHome) {
    finishTutorial();
    start();
    // 400 s is longer than the latest moment a run's first offer may come, so a running clock
    // would have shown one.
    steps(400 * 60);
    EXPECT_FALSE(offerShown());
}

TEST_F(GameViewTest, NoOfferIsShownOnTheReviveOrResultScreen) {
    startRun();
    // Read once before the loop: the clock must keep this exact value through both states, not
    // merely stay below the offer's time.
    const float clock = hud.timerGoldRW;
    for (GameManager::GAME_STATE state : {GameManager::GAME_STATE::GAME_OVER, GameManager::GAME_STATE::WIN}) {
        game.currentState = state;
        steps(400 * 60);
        EXPECT_FALSE(offerShown()) << static_cast<int>(state);
        EXPECT_EQ(hud.timerGoldRW, clock) << "the offer clock stands still";
    }
}

TEST_F(GameViewTest, AnUntouchedOfferTicksFromTenToOneAndHides) {
    startRun();
    ASSERT_GT(secondsUntilOffer(400), 0);
    const double shownAt = scene.time().unscaledTime;
    std::vector<std::string> counts{text(hud.rwCoinDisableTimerTxt)};
    EXPECT_EQ(platform.audio().lastClip(), "tick");
    scene.time().timeScale = 2; // each tick still lasts about one real second
    while (offerShown()) {
        scene.step();
        // Only a changed text is noted, so the list holds each number once, beginning with the 10
        // that stood there when the offer appeared.
        if (text(hud.rwCoinDisableTimerTxt) != counts.back())
            counts.push_back(text(hud.rwCoinDisableTimerTxt));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    // Taken in unscaled time: the offer stays for about 9.5 real seconds although the game clock
    // runs twice as fast.
    EXPECT_NEAR(scene.time().unscaledTime - shownAt, 10 - 1.0 / 2, 0.1) << "the first tick at once";
    EXPECT_FALSE(hud.offerCountingDown());
}

TEST_F(GameViewTest, EveryOfferPushesTheNextOneAtLeastFiftySecondsFurther) {
    startRun();
    const double first = secondsUntilOffer(400);
    ASSERT_GT(first, 0);
    const double shownAt = scene.time().time;
    // The offer clock restarts when the offer shows and again when it hides.
    while (offerShown())
        scene.step();
    const double second = secondsUntilOffer(1000);
    ASSERT_GT(second, 0);
    // The wait grows from offer to offer: after a first one at 100 s, the second may come no
    // sooner than 150 s after the first has ended. The 10 taken off is the time the first stayed
    // up.
    EXPECT_GE(scene.time().time - shownAt - 10, first + 50 - 0.2);
}

TEST_F(GameViewTest, AnOfferShownWhenTheRunEndsIsHiddenByItsCountdown) {
    startRun();
    ASSERT_GT(secondsUntilOffer(400), 0);
    game.BackToHome();
    steps(9 * 60);
    EXPECT_TRUE(offerShown());
    // Nine seconds have passed at home; one more second and a frame complete the ten, so the
    // countdown runs on outside the run.
    steps(61);
    EXPECT_FALSE(offerShown());
    steps(400 * 60);
    EXPECT_FALSE(offerShown()) << "no new offer at home";
}

TEST_F(GameViewTest, ANewRunEndsAnOfferLeftFromTheLastRunAndDrawsItsOwnFirstOne) {
    startRun();
    ASSERT_GT(secondsUntilOffer(400), 0);
    game.BackToHome();
    steps(60);
    ASSERT_TRUE(offerShown());
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    EXPECT_FALSE(offerShown()) << "the old offer goes with the new run's start";
    EXPECT_FALSE(hud.offerCountingDown());
    // The bounds are those of a first run, which shows that the longer wait built up by earlier
    // offers does not carry over.
    const double seconds = secondsUntilOffer(600);
    EXPECT_GE(seconds, 90 - 0.2);
    EXPECT_LE(seconds, 350) << "the old countdown's end does not push the new run's first offer";
}

TEST_F(GameViewTest, ClaimingTheOfferMultipliesTheCoinsAndStopsTheCountdown) {
    startRun();
    const double first = secondsUntilOffer(400);
    ASSERT_GT(first, 0);
    steps(60);
    ASSERT_TRUE(tap("GameView.GetX4Gold"));
    EXPECT_EQ(ads.asked.back(), REWARD_TYPE::X4_COIN);
    // Set after the ad was asked for, so the factor must apply to the coins held when the reward
    // arrives: 12 * 4 = 48.
    game.currentCoin = 12;
    ui.OnRewardEarned(REWARD_TYPE::X4_COIN);
    EXPECT_EQ(game.currentCoin, 48);
    EXPECT_EQ(text(hud.coinTxt), "48");
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(platform.audio().lastClip(), "gold_reward");
    const std::string frozen = text(hud.rwCoinDisableTimerTxt);
    steps(120);
    // The grant restarts the offer clock and 120 frames bring it to 2 s; another restart in
    // between would leave it lower.
    EXPECT_NEAR(hud.timerGoldRW, 2, 0.05)
        << "the stopped countdown's end step never restarts the offer clock";
    // With these frames ten seconds have passed since the grant, more than a countdown claimed
    // after one second had left.
    steps(480);
    EXPECT_EQ(text(hud.rwCoinDisableTimerTxt), frozen) << "the countdown ended with the grant";
    const double next = secondsUntilOffer(1000);
    ASSERT_GT(next, 0);
    // The search began ten seconds after the grant, so they are added back before comparing.
    EXPECT_GE(next + 10, first + 50 - 0.2) << "the grant pushes the next offer 50 to 200 s further";
}

TEST_F(GameViewTest, ClaimingTheOfferWithNoCoinsLeavesNone) {
    startRun();
    game.currentCoin = 0;
    // Calls the reward's callback directly, with no offer or ad before it.
    hud.GetX4GoldCB();
    EXPECT_EQ(game.currentCoin, 0);
}

TEST_F(GameViewTest, TheSettingsButtonOpensTheSettings) {
    startRun();
    ASSERT_TRUE(tap("GameView.ShowSetting"));
    steps(12);
    EXPECT_TRUE(shown(*ui.settingView));
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::PLAYING) << "the run goes on behind the popup";
}

} // namespace
