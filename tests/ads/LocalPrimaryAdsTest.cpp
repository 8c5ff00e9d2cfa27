/*
 * Drives a local ad network through loads, shows, fill changes and destruction, and checks which
 * callbacks come out and in what order. The fixture turns the callbacks into words in one shared
 * list, which the tests compare with an expected list. Requests are answered when the network's
 * clock moves: Advance(0) delivers what is already due, and a longer step lets a timed show reach
 * its end. One parameterised suite covers shows that end by the configured outcome, another covers
 * shows that end when a person answers on a screen.
 */
#include "ads/LocalPrimaryAds.h"

#include "ads/AdsWords.h"
#include "ads/AnsweringScreen.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using SHOW = LocalAdBehaviour::SHOW;
using FILL = LocalAdBehaviour::FILL;
using FORMAT = PrimaryAdSdk::FORMAT;
using Strings = std::vector<std::string>;

class LocalPrimaryAdsTest : public testing::Test {
protected:
    // The callbacks drop their arguments, so a test sees which event came and when, but not its
    // error, reward or value. Words from all ads land in the same list without an id; a test with
    // two ads has to tell them apart by what it asked for and by clearing the list.
    PrimaryAdSdk::AdId create(FORMAT format) {
        PrimaryAdSdk::AdEvents e;
        e.loaded = [this] { events.push_back("loaded"); };
        e.failedToLoad = [this](const PrimaryAdSdk::AdError&) { events.push_back("failedToLoad"); };
        e.opening = [this] { events.push_back("opening"); };
        e.failedToShow = [this](const PrimaryAdSdk::AdError&) { events.push_back("failedToShow"); };
        e.closed = [this] { events.push_back("closed"); };
        e.earnedReward = [this](const PrimaryAdSdk::Reward&) { events.push_back("earnedReward"); };
        e.impression = [this] { events.push_back("impression"); };
        e.paid = [this](const PrimaryAdSdk::AdValue&) { events.push_back("paid"); };
        return network.Create(format, "unit", e);
    }
    // Load only asks; the zero-second step delivers the answer. Clearing the list afterwards drops
    // "loaded", so expectations start with the show. Call this while the network has fill, as
    // nothing here checks that the load succeeded.
    PrimaryAdSdk::AdId loaded(FORMAT format) {
        const PrimaryAdSdk::AdId ad = create(format);
        network.Load(ad, {});
        network.Advance(0);
        events.clear();
        return ad;
    }

    LocalPrimaryAds network;
    Strings events;
};

TEST_F(LocalPrimaryAdsTest, InitialisationCompletesLater) {
    bool completed = false;
    network.Initialize([&completed] { completed = true; });
    EXPECT_FALSE(completed);
    network.Advance(0);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(network.initialised);
}

TEST_F(LocalPrimaryAdsTest, ALoadAnswersLaterWithItsKeywords) {
    const PrimaryAdSdk::AdId ad = create(FORMAT::REWARDED);
    network.Load(ad, {{"game"}});
    // The state changes with the answer, not with the request, so asking right after Load still
    // gives false.
    EXPECT_FALSE(network.IsLoaded(ad));
    network.Advance(0);
    EXPECT_TRUE(network.IsLoaded(ad));
    EXPECT_EQ(events, (Strings{"loaded"}));
    EXPECT_EQ(*network.Keywords(ad), (Strings{"game"}));
}

struct ShowCase {
    FORMAT format;
    SHOW show;
    // The whole list from show to close, compared exactly, so a missing, extra or reordered event
    // fails the case.
    Strings events;
};

const char* Name(FORMAT format) {
    switch (format) {
    case FORMAT::BANNER:
        return "banner";
    case FORMAT::INTERSTITIAL:
        return "interstitial";
    case FORMAT::REWARDED:
        return "rewarded";
    case FORMAT::REWARDED_INTERSTITIAL:
        return "rewarded interstitial";
    case FORMAT::APP_OPEN:
        return "app open";
    }
    // Reached only by a value outside the cases above, so a format added without its own case
    // prints as "?".
    return "?";
}

// GoogleTest finds this by argument type and uses it to print the parameter when a case fails.
void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << "{" << Name(c.format) << ", " << Name(c.show) << "}";
}

class LocalPrimaryShowTest : public LocalPrimaryAdsTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(LocalPrimaryShowTest, AShowRaisesTheEventsOfItsOutcome) {
    network.behaviour.show = GetParam().show;
    const PrimaryAdSdk::AdId ad = loaded(GetParam().format);
    network.Show(ad);
    EXPECT_FALSE(network.IsLoaded(ad)) << "spent once shown";
    // The first step delivers what is due at once; the second covers the full length of the show,
    // so the closing events are due as well. A skipped rewarded ad, for example, ends with
    // "closed" and no "earnedReward".
    network.Advance(0);
    network.Advance(network.behaviour.showSeconds);
    EXPECT_EQ(events, GetParam().events);
}

// Only the two rewarded formats pay a reward, and it comes before "closed". An interstitial or app
// open ad that completes gives the same list as a skipped rewarded one.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LocalPrimaryShowTest,
    testing::Values(
        ShowCase{
            FORMAT::REWARDED, SHOW::COMPLETED, {"opening", "impression", "paid", "earnedReward", "closed"}},
        ShowCase{FORMAT::REWARDED, SHOW::SKIPPED, {"opening", "impression", "paid", "closed"}},
        ShowCase{FORMAT::REWARDED, SHOW::FAILED, {"failedToShow"}},
        // No screen to play on: the ad plays out by itself and pays.
        ShowCase{FORMAT::REWARDED, SHOW::PLAYER, {"opening", "impression", "paid", "earnedReward", "closed"}},
        ShowCase{FORMAT::REWARDED_INTERSTITIAL,
                 SHOW::COMPLETED,
                 {"opening", "impression", "paid", "earnedReward", "closed"}},
        ShowCase{FORMAT::INTERSTITIAL, SHOW::COMPLETED, {"opening", "impression", "paid", "closed"}},
        ShowCase{FORMAT::APP_OPEN, SHOW::COMPLETED, {"opening", "impression", "paid", "closed"}}));

struct ScreenCase {
    const char* name;
    FORMAT format;
    bool completed; // the person closed the ad after its countdown
    // What the screen is expected to be asked to play. A rewarded interstitial is played as
    // REWARDED, so this does not follow the format one to one.
    TestAdScreen::KIND kind;
    // The events added after the opening ones once the person's answer has been delivered.
    Strings atClose;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalPrimaryScreenTest : public LocalPrimaryAdsTest, public testing::WithParamInterface<ScreenCase> {
protected:
    AnsweringScreen screen;
};

TEST_P(LocalPrimaryScreenTest, AnAdOnTheTestScreenWaitsForThePersonAndEndsAsTheyAnswer) {
    // Both settings matter: with PLAYER but no screen the ad plays out by itself, as the PLAYER
    // row of the outcomes above expects.
    network.screen = &screen;
    network.behaviour.show = SHOW::PLAYER;
    const PrimaryAdSdk::AdId ad = loaded(GetParam().format);
    network.Show(ad);
    network.Advance(0);
    network.Advance(60);
    const Strings opened{"opening", "impression", "paid"};
    EXPECT_EQ(events, opened) << "open until the person closes it, however long";
    // An assertion that stops the test, because the lines below index the first entry.
    ASSERT_EQ(screen.played.size(), 1u);
    EXPECT_EQ(screen.played[0].kind, GetParam().kind);
    EXPECT_EQ(screen.played[0].countdownSeconds, network.behaviour.screenSeconds);
    screen.Close(GetParam().completed);
    EXPECT_EQ(events, opened) << "the answer arrives later, as a network's does";
    network.Advance(0);
    // A watched rewarded ad adds "earnedReward" and "closed" to the three opening events, making
    // five; closed early it adds only "closed", making four.
    Strings all = opened;
    all.insert(all.end(), GetParam().atClose.begin(), GetParam().atClose.end());
    EXPECT_EQ(events, all);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LocalPrimaryScreenTest,
    testing::Values(
        ScreenCase{"RewardedWatched",
                   FORMAT::REWARDED,
                   true,
                   TestAdScreen::KIND::REWARDED,
                   {"earnedReward", "closed"}},
        ScreenCase{"RewardedClosedEarly", FORMAT::REWARDED, false, TestAdScreen::KIND::REWARDED, {"closed"}},
        ScreenCase{"RewardedInterstitialWatched",
                   FORMAT::REWARDED_INTERSTITIAL,
                   true,
                   TestAdScreen::KIND::REWARDED,
                   {"earnedReward", "closed"}},
        ScreenCase{
            "InterstitialWatched", FORMAT::INTERSTITIAL, true, TestAdScreen::KIND::INTERSTITIAL, {"closed"}},
        ScreenCase{"InterstitialClosedEarly",
                   FORMAT::INTERSTITIAL,
                   false,
                   TestAdScreen::KIND::INTERSTITIAL,
                   {"closed"}}),
    CaseName());

TEST_F(LocalPrimaryAdsTest, ASecondShowOfTheSameAdFailsWithoutEndingTheFirst) {
    const PrimaryAdSdk::AdId ad = loaded(FORMAT::REWARDED);
    network.Show(ad);
    network.Show(ad);
    // Both shows are asked before any time passes, so the refusal of the second arrives in this
    // step, after the opening events of the first. The first still earns its reward and closes
    // once, after its full duration.
    network.Advance(0);
    network.Advance(network.behaviour.showSeconds);
    EXPECT_EQ(events, (Strings{"opening", "impression", "paid", "failedToShow", "earnedReward", "closed"}));
}

TEST_F(LocalPrimaryAdsTest, ADestroyedAdReportsNothingMore) {
    const PrimaryAdSdk::AdId ad = loaded(FORMAT::REWARDED);
    network.Show(ad);
    // Destroying comes after the show but before any step, so even the opening events already
    // asked for must be dropped.
    network.Destroy(ad);
    network.Advance(0);
    network.Advance(network.behaviour.showSeconds);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(network.AdCount(), 0u);
}

TEST_F(LocalPrimaryAdsTest, WithoutFillLoadsFailAndLoadedAdsAreHeldBackUntilFillReturns) {
    const PrimaryAdSdk::AdId held = loaded(FORMAT::REWARDED);
    network.behaviour.fill = FILL::NEVER;
    // No step is needed: the answer follows the fill setting at the moment of asking. The held ad
    // raises no event for this either, as the list below holds only the refused load.
    EXPECT_FALSE(network.IsLoaded(held));
    const PrimaryAdSdk::AdId refused = create(FORMAT::REWARDED);
    network.Load(refused, {});
    network.Advance(0);
    EXPECT_EQ(events, (Strings{"failedToLoad"}));
    network.behaviour.fill = FILL::ALWAYS;
    EXPECT_TRUE(network.IsLoaded(held));
    // The failed load is not made good when fill returns; only the ad loaded earlier comes back.
    EXPECT_FALSE(network.IsLoaded(refused));
}

TEST_F(LocalPrimaryAdsTest, ABannerIsVisibleOnlyWhenLoadedAndShown) {
    // No callbacks are set, so the load below is answered with the events left at their defaults.
    PrimaryAdSdk::AdEvents none;
    const PrimaryAdSdk::AdId banner = network.CreateBanner("banner", PrimaryAdSdk::BANNER_SIZE::STANDARD,
                                                           PrimaryAdSdk::BANNER_POSITION::BOTTOM, none);
    network.Show(banner);
    EXPECT_FALSE(network.IsVisible(banner));
    network.Load(banner, {});
    network.Advance(0);
    // Show is called again after the load; whether the early call would have carried over is not
    // checked. Showing and hiding take effect at once, without a step.
    network.Show(banner);
    EXPECT_TRUE(network.IsVisible(banner));
    network.Hide(banner);
    EXPECT_FALSE(network.IsVisible(banner));
}

} // namespace
