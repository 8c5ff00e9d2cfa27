#include "ads/AdsControl.h"

#include "ads/AdsFixture.h"
#include "ads/AdsWords.h"
#include "ads/AppOpenAdManager.h"
#include "platform/services/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
using SHOW = LocalAdBehaviour::SHOW;
using FILL = LocalAdBehaviour::FILL;

// The rewards that arrive at the receiver. X2Speed is left out because it changes the time scale
// and pays nothing there, so listing it would break the comparisons of receiver.rewards with this
// list.
const std::vector<REWARD_TYPE> kViewRewards = {REWARD_TYPE::GEMS_REWARD, REWARD_TYPE::X2GOLD_GAME_OVER,
                                               REWARD_TYPE::X2GOLD_CHEST, REWARD_TYPE::X4_COIN,
                                               REWARD_TYPE::RETRIVE};

// Names a case by its network and the outcome of its shows: "PRIMARY_skipped".
template <class Case> std::string NetworkAndOutcome(const testing::TestParamInfo<Case>& info) {
    return std::string(Name(info.param.adsType)) + "_" + Name(info.param.show);
}

// Shared helpers for the plain tests and the base of the parameterised fixtures. Each
// parameterised group has a class of its own because an instantiation runs every TEST_P of its
// class with its values.
class AdsControlTest : public AdsFixture {
protected:
    // The type is set before start() so that the controller's first frame already sees it. The ten
    // frames of settle() then let initialisation and the first loads be answered, so a test begins
    // with ads loaded, or with their loads failed.
    void startWith(ADS_TYPE type) {
        ads.currentAdsType = type;
        start();
        settle();
    }
    // Sets both networks, so a case expects the same outcome whichever of them ends up serving the
    // request.
    void setShow(SHOW show) {
        local.primary.behaviour.show = show;
        local.secondary.behaviour.show = show;
    }
    // May also be called after start-up: it then decides the loads still to come and leaves the
    // answers already given as they were, which the retry test relies on.
    void setFill(FILL fill) {
        local.primary.behaviour.fill = fill;
        local.secondary.behaviour.fill = fill;
    }
    // The Android ids serve here because the controller picks them on every tested platform except
    // the iPhone, as AdsControlPlatformTest checks.
    const std::string& primaryRW() const { return settings.Android_RW_Key; }
    const std::string& secondaryRW() const { return settings.androidSecondaryRWAdUnitId; }
    const std::string& primaryInterstitial() const { return settings.Android_Interestital_Key; }
    const std::string& secondaryInterstitial() const { return settings.androidSecondaryAdUnitId; }
    // Adds both networks so that a zero also rules out a show on the network that was not meant to
    // be asked. A show that fails counts too, since the request is what is recorded.
    int showsOfRewarded() const {
        return primaryRequests("show", primaryRW()) + secondaryRequests("show", secondaryRW());
    }
    int showsOfInterstitials() const {
        return primaryRequests("show", primaryInterstitial()) +
               secondaryRequests("show", secondaryInterstitial());
    }
};

// ---- The reward dispatch

struct DispatchCase {
    ADS_TYPE adsType;
    SHOW show;
    bool pays;
};

// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the case
// type; without it a failing case would be printed as raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* out) {
    *out << "{" << Name(c.adsType) << ", " << Name(c.show) << ", " << (c.pays ? "pays" : "pays nothing")
         << "}";
}

class AdsControlDispatchTest : public AdsControlTest, public testing::WithParamInterface<DispatchCase> {};

// One reward after another through the same controller: each pays only when watched to the end,
// and each show leaves a fresh ad loaded for the next request.
TEST_P(AdsControlDispatchTest, EachViewRewardIsPaidOnlyWhenTheAdWasWatchedToTheEnd) {
    const DispatchCase& c = GetParam();
    setShow(c.show);
    startWith(c.adsType);
    // The controller is kept between rewards, so a spent ad that was not replaced or an on-screen
    // state that was not cleared would show up in the next round.
    for (const REWARD_TYPE type : kViewRewards) {
        ads.ShowRewardedAd(type);
        watch();
        EXPECT_FALSE(ads.AdOnScreen());
    }
    // Five requests must give five shows for skipped and failed outcomes as well. Without this
    // check the cases that pay nothing would pass even if no ad had been asked for.
    EXPECT_EQ(showsOfRewarded(), static_cast<int>(kViewRewards.size())) << "every request found an ad";
    EXPECT_EQ(receiver.rewards, c.pays ? kViewRewards : std::vector<REWARD_TYPE>{});
}

// Under MEDIATION the primary network has an ad loaded and serves each request, so its three cases
// expect the same as the PRIMARY ones.
INSTANTIATE_TEST_SUITE_P(AllNetworksAndOutcomes, AdsControlDispatchTest,
                         testing::Values(DispatchCase{ADS_TYPE::PRIMARY, SHOW::COMPLETED, true},
                                         DispatchCase{ADS_TYPE::PRIMARY, SHOW::SKIPPED, false},
                                         DispatchCase{ADS_TYPE::PRIMARY, SHOW::FAILED, false},
                                         DispatchCase{ADS_TYPE::SECONDARY, SHOW::COMPLETED, true},
                                         DispatchCase{ADS_TYPE::SECONDARY, SHOW::SKIPPED, false},
                                         DispatchCase{ADS_TYPE::SECONDARY, SHOW::FAILED, false},
                                         DispatchCase{ADS_TYPE::MEDIATION, SHOW::COMPLETED, true},
                                         DispatchCase{ADS_TYPE::MEDIATION, SHOW::SKIPPED, false},
                                         DispatchCase{ADS_TYPE::MEDIATION, SHOW::FAILED, false}),
                         NetworkAndOutcome<DispatchCase>);

class AdsControlSpeedTest : public AdsControlTest, public testing::WithParamInterface<ADS_TYPE> {};

TEST_P(AdsControlSpeedTest, DoubleSpeedRewardSetsSpeedTwoAndRefreshesTheHudLabelWithoutAView) {
    startWith(GetParam());
    // Taken after start-up, so refreshes made while the scene started do not count towards the one
    // expected from the reward.
    const int refreshes = screens.count("RefreshSpeedText");
    ads.ShowRewardedAd(REWARD_TYPE::X2Speed);
    watch();
    // watch() works out its frame count before the ad is paid, at speed 1. A later call would run
    // half as many frames for the same game seconds, because seconds() divides by the time scale.
    EXPECT_EQ(scene.time().timeScale, 2.0f);
    EXPECT_EQ(screens.count("RefreshSpeedText"), refreshes + 1);
    EXPECT_TRUE(receiver.rewards.empty());
}

TEST_P(AdsControlSpeedTest, SkippedDoubleSpeedAdLeavesTheSpeed) {
    setShow(SHOW::SKIPPED);
    startWith(GetParam());
    ads.ShowRewardedAd(REWARD_TYPE::X2Speed);
    watch();
    EXPECT_EQ(scene.time().timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BothNetworks, AdsControlSpeedTest,
                         testing::Values(ADS_TYPE::PRIMARY, ADS_TYPE::SECONDARY), AdsTypeNamed());

class AdsControlNoFillTest : public AdsControlTest, public testing::WithParamInterface<ADS_TYPE> {};

// A request that finds no ad must not leave the controller believing one is on screen, or every
// later press would be ignored. That is why AdOnScreen() is checked after each reward and not once
// at the end.
TEST_P(AdsControlNoFillTest, WithoutFillNothingHappensAndTheButtonCanBePressedAgain) {
    setFill(FILL::NEVER);
    startWith(GetParam());
    for (const REWARD_TYPE type : kViewRewards) {
        ads.ShowRewardedAd(type);
        watch();
        EXPECT_FALSE(ads.AdOnScreen());
    }
    ads.ShowRewardedAd(REWARD_TYPE::X2Speed);
    watch();
    EXPECT_TRUE(receiver.rewards.empty());
    EXPECT_EQ(scene.time().timeScale, 1.0f);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

INSTANTIATE_TEST_SUITE_P(AllNetworks, AdsControlNoFillTest,
                         testing::Values(ADS_TYPE::PRIMARY, ADS_TYPE::SECONDARY, ADS_TYPE::MEDIATION),
                         AdsTypeNamed());

TEST_F(AdsControlTest, PrimaryWithoutALoadedAdShowsNothingAndAsksNoOtherNetwork) {
    // The secondary network keeps its fill, so it could serve the request; the zero from
    // showsOfRewarded(), which counts both networks, shows that PRIMARY does not fall back to it.
    local.primary.behaviour.fill = FILL::NEVER;
    startWith(ADS_TYPE::PRIMARY);
    ads.ShowRewardedAd(REWARD_TYPE::RETRIVE);
    watch();
    EXPECT_EQ(showsOfRewarded(), 0);
    EXPECT_TRUE(receiver.rewards.empty());
}

TEST_F(AdsControlTest, ALateRewardPaysForTheRequestThatWasShown) {
    startWith(ADS_TYPE::PRIMARY);
    ads.ShowRewardedAd(REWARD_TYPE::X2GOLD_CHEST);
    ads.ShowRewardedAd(REWARD_TYPE::RETRIVE); // a second tap while the first ad is on screen
    watch();
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::X2GOLD_CHEST}));
    // The second tap must leave the remembered type alone as well. The reward arrives after that
    // tap, so an overwritten type would pay RETRIVE for an ad that was watched for X2GOLD_CHEST.
    EXPECT_EQ(ads.currentRWType, REWARD_TYPE::X2GOLD_CHEST);
}

TEST_F(AdsControlTest, ASecondTapWhileAnAdIsOnScreenIsNotPaidTwiceEvenWhenTheOtherNetworkHasOne) {
    startWith(ADS_TYPE::MEDIATION);
    ads.ShowRewardedAd(REWARD_TYPE::X2GOLD_GAME_OVER);
    // Two frames let the first show get under way before the second tap. The primary ad is then in
    // use while the secondary one is still loaded, so mediation without a check for an ad on
    // screen would fall through to the secondary and pay twice.
    steps(2);
    ads.ShowRewardedAd(REWARD_TYPE::X2GOLD_GAME_OVER);
    watch();
    EXPECT_EQ(receiver.rewards.size(), 1u);
    EXPECT_EQ(secondaryRequests("show", secondaryRW()), 0);
}

// ---- The main loop

// The network answers on a thread of its own here; nothing may reach the screens there.
TEST_F(AdsControlTest, AnswersFromAnotherThreadArePaidInTheControllersFrameOnTheMainThread) {
    startWith(ADS_TYPE::PRIMARY);
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    local.primary.setEnabled(false); // the network's clock moves only on the worker below
    // Advancing past the show's length produces the reward and the closing on the worker. Joining
    // before the check means the answers have been given by then, so an empty receiver proves they
    // were held back and not merely late.
    std::thread network([this] { local.primary.Advance(local.primary.behaviour.showSeconds + 1); });
    network.join();
    EXPECT_TRUE(receiver.rewards.empty());
    steps(1);
    // An assertion that stops the test, because calling front() on an empty vector below would be
    // undefined.
    ASSERT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::GEMS_REWARD}));
    EXPECT_EQ(receiver.threads.front(), std::this_thread::get_id());
}

TEST_F(AdsControlTest, PrimaryInitialisationIsHandedToTheMainLoopBeforeTheRewardedAdIsRequested) {
    // Switched off before start() so that the main loop cannot finish the initialisation itself;
    // Advance(0) on the worker does it without letting any network time pass.
    local.primary.setEnabled(false);
    start();
    std::thread network([this] { local.primary.Advance(0); });
    network.join();
    EXPECT_TRUE(local.primary.initialised);
    // The network is already initialised at this point, yet the load has to wait for the
    // controller's next frame. Requesting it straight from the callback would make this count 1
    // before steps(1).
    EXPECT_EQ(primaryRequests("load", primaryRW()), 0);
    steps(1);
    EXPECT_EQ(primaryRequests("load", primaryRW()), 1);
}

// ---- Keeping ads loaded

TEST_F(AdsControlTest, StartUpLoadsARewardedAdWithTheGameKeywordAndStartsTheSecondaryNetwork) {
    startWith(ADS_TYPE::MEDIATION);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // Stops the test on a null result, since the next line dereferences it.
    ASSERT_NE(local.primary.Keywords(ads.rewardedAd), nullptr);
    EXPECT_EQ(*local.primary.Keywords(ads.rewardedAd), (std::vector<std::string>{"game"}));
    EXPECT_EQ(local.secondary.gameId, settings.androidSecondaryGameId);
    EXPECT_EQ(local.secondary.testMode, settings.testMode);
    EXPECT_TRUE(local.secondary.IsReady(secondaryRW()));
    EXPECT_TRUE(local.secondary.IsReady(secondaryInterstitial()));
}

struct ReloadCase {
    ADS_TYPE adsType;
    SHOW show;
};

void PrintTo(const ReloadCase& c, std::ostream* out) {
    *out << "{" << Name(c.adsType) << ", " << Name(c.show) << "}";
}

// MEDIATION has no cases here, because with a loaded primary ad it takes the same path as PRIMARY.
class AdsControlReloadTest : public AdsControlTest, public testing::WithParamInterface<ReloadCase> {};

// Whatever the outcome, the spent ad is replaced at once; the controller holds no spent ad.
TEST_P(AdsControlReloadTest, AShownAdIsReplacedByAFreshOne) {
    setShow(GetParam().show);
    startWith(GetParam().adsType);
    const bool primary = GetParam().adsType == ADS_TYPE::PRIMARY;
    auto loads = [&] {
        return primary ? primaryRequests("load", primaryRW()) : secondaryRequests("load", secondaryRW());
    };
    // Start-up has already loaded once, so the replacement is measured against this count. Exactly
    // one more load is expected: a second would mean that two callbacks of the same show each
    // asked for a replacement.
    const int before = loads();
    const AdsControl::AdId shown = ads.rewardedAd;
    ads.ShowRewardedAd(REWARD_TYPE::X4_COIN);
    watch();
    EXPECT_EQ(loads(), before + 1);
    if (primary) {
        // The primary network gives every loaded ad an id, so a fresh ad shows as a changed id.
        // The secondary network is addressed by unit id, which stays the same, so there readiness
        // is checked instead.
        EXPECT_NE(ads.rewardedAd, shown);
        EXPECT_TRUE(ads.IsRewardedVideoAvailable());
        EXPECT_EQ(local.primary.AdCount(), 2u)
            << "the spent ad is destroyed: a rewarded ad and an interstitial";
    } else {
        EXPECT_TRUE(local.secondary.IsReady(secondaryRW()));
    }
}

INSTANTIATE_TEST_SUITE_P(BothNetworksAllOutcomes, AdsControlReloadTest,
                         testing::Values(ReloadCase{ADS_TYPE::PRIMARY, SHOW::COMPLETED},
                                         ReloadCase{ADS_TYPE::PRIMARY, SHOW::SKIPPED},
                                         ReloadCase{ADS_TYPE::PRIMARY, SHOW::FAILED},
                                         ReloadCase{ADS_TYPE::SECONDARY, SHOW::COMPLETED},
                                         ReloadCase{ADS_TYPE::SECONDARY, SHOW::SKIPPED},
                                         ReloadCase{ADS_TYPE::SECONDARY, SHOW::FAILED}),
                         NetworkAndOutcome<ReloadCase>);

TEST_F(AdsControlTest, AFailedLoadIsAskedForAgainAfterTheRetryDelayOnly) {
    setFill(FILL::NEVER);
    startWith(ADS_TYPE::MEDIATION);
    const int primaryLoads = primaryRequests("load", primaryRW());
    const int secondaryLoads = secondaryRequests("load", secondaryRW());
    // Fill returns after the first loads have failed, so the next attempt succeeds and only its
    // timing is under test.
    setFill(FILL::ALWAYS);
    // The ten settling frames at start and the ten inside seconds() add up to 20 at most, against
    // the 60 frames of the second held back. The retry is therefore still at least 40 frames away
    // here, and the seconds(1) below carries the clock past it.
    seconds(settings.loadRetrySeconds - 1);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_EQ(primaryRequests("load", primaryRW()), primaryLoads);
    seconds(1);
    EXPECT_EQ(primaryRequests("load", primaryRW()), primaryLoads + 1);
    EXPECT_EQ(secondaryRequests("load", secondaryRW()), secondaryLoads + 1);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_TRUE(local.secondary.IsReady(secondaryRW()));
}

// With nothing loaded, each tap fails to show and asks for a load that fails too. Together with
// the one at start that makes six failures within a single delay, and they must share one pending
// retry; a timer per failure would add six loads.
TEST_F(AdsControlTest, FailuresWhileARetryWaitsDoNotPileUpRetries) {
    setFill(FILL::NEVER);
    startWith(ADS_TYPE::SECONDARY);
    for (int tap = 0; tap < 5; ++tap) {
        ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
        settle();
    }
    // Read after the taps so that their own loads are excluded. Fill stays off, so the retry fails
    // as well and schedules another, which falls beyond the time waited here.
    const int loads = secondaryRequests("load", secondaryRW());
    seconds(settings.loadRetrySeconds);
    EXPECT_EQ(secondaryRequests("load", secondaryRW()), loads + 1);
}

// ---- Mediation

TEST_F(AdsControlTest, MediationShowsThePrimaryAdWhenItIsLoaded) {
    startWith(ADS_TYPE::MEDIATION);
    ads.ShowRewardedAd(REWARD_TYPE::X4_COIN);
    watch();
    EXPECT_EQ(primaryRequests("show", primaryRW()), 1);
    EXPECT_EQ(secondaryRequests("show", secondaryRW()), 0);
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::X4_COIN}));
}

TEST_F(AdsControlTest, MediationFallsBackToTheSecondaryRewardedUnitWithoutALoadedPrimaryAd) {
    local.primary.behaviour.fill = FILL::NEVER;
    startWith(ADS_TYPE::MEDIATION);
    // Under MEDIATION this is false although the secondary network has an ad ready, so callers
    // cannot take it to mean that a request would go unserved.
    ASSERT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedAd(REWARD_TYPE::X4_COIN);
    watch();
    EXPECT_EQ(primaryRequests("show", primaryRW()), 0);
    EXPECT_EQ(secondaryRequests("show", secondaryRW()), 1);
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::X4_COIN}));
}

// ---- Interstitials on result screens

struct InterstitialCase {
    ADS_TYPE adsType;
    std::vector<int> shown; // interstitials shown by each of four result screens
    // Totals per network. The list above tells on which screens a show happened, and these tell
    // which network made it.
    int primaryShows;
    int secondaryShows;
};

void PrintTo(const InterstitialCase& c, std::ostream* out) {
    *out << "{" << Name(c.adsType) << ", " << c.primaryShows << " primary and " << c.secondaryShows
         << " secondary shows}";
}

class AdsControlInterstitialTest : public AdsControlTest,
                                   public testing::WithParamInterface<InterstitialCase> {};

// From a fresh install the counter goes 1, 0, 1, 0 whatever the network; only the secondary network
// shows an interstitial, on the second and the fourth screen.
TEST_P(AdsControlInterstitialTest, EverySecondResultScreenShowsASecondaryInterstitialOnly) {
    startWith(GetParam().adsType);
    std::vector<int> counter;
    std::vector<int> shown;
    for (int screen = 0; screen < 4; ++screen) {
        const int before = showsOfInterstitials();
        ads.ShowInterstital();
        // Read before watch(), because the counter changes within the call itself. A show belongs
        // to the change from 1 to 0, so for SECONDARY the counters 1, 0, 1, 0 go with the shows 0,
        // 1, 0, 1.
        counter.push_back(platform.prefs().getInt(AdsControl::SHOW_ADS_KEY));
        watch();
        shown.push_back(showsOfInterstitials() - before);
    }
    EXPECT_EQ(counter, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(primaryRequests("show", primaryInterstitial()), GetParam().primaryShows);
    EXPECT_EQ(secondaryRequests("show", secondaryInterstitial()), GetParam().secondaryShows);
    EXPECT_TRUE(receiver.rewards.empty()) << "an interstitial pays nothing";
}

INSTANTIATE_TEST_SUITE_P(AllNetworks, AdsControlInterstitialTest,
                         testing::Values(InterstitialCase{ADS_TYPE::PRIMARY, {0, 0, 0, 0}, 0, 0},
                                         InterstitialCase{ADS_TYPE::SECONDARY, {0, 1, 0, 1}, 0, 2},
                                         InterstitialCase{ADS_TYPE::MEDIATION, {0, 0, 0, 0}, 0, 0}),
                         [](const testing::TestParamInfo<InterstitialCase>& info) {
                             // Named by network alone: NetworkAndOutcome needs a show member,
                             // which this case type lacks, and each network occurs once, so the
                             // names stay unique as gtest requires.
                             return Name(info.param.adsType);
                         });

TEST_F(AdsControlTest, TheCounterIsReadFromTheSavedProgress) {
    // With 1 saved by an earlier session, the first result screen turns the counter to 0 and shows
    // an interstitial at once, where a fresh install would wait for the second screen.
    platform.prefs().setInt(AdsControl::SHOW_ADS_KEY, 1);
    startWith(ADS_TYPE::SECONDARY);
    ads.ShowInterstital();
    EXPECT_EQ(platform.prefs().getInt(AdsControl::SHOW_ADS_KEY), 0);
    watch();
    EXPECT_EQ(showsOfInterstitials(), 1);
}

TEST_F(AdsControlTest, MediationShowsNoInterstitialEvenWhenThePrimaryNetworkHasNone) {
    local.primary.behaviour.fill = FILL::NEVER;
    startWith(ADS_TYPE::MEDIATION);
    // Makes sure an interstitial is ready, so the missing show is the controller's decision and
    // not a lack of ads. Two calls bring the counter from 0 over 1 back to 0, the turn on which
    // SECONDARY would show one.
    ASSERT_TRUE(local.secondary.IsReady(secondaryInterstitial()));
    ads.ShowInterstital();
    ads.ShowInterstital();
    watch();
    EXPECT_EQ(showsOfInterstitials(), 0);
    EXPECT_EQ(platform.prefs().getInt(AdsControl::SHOW_ADS_KEY), 0);
}

TEST_F(AdsControlTest, NoInterstitialWhileARewardedAdIsOnScreen) {
    startWith(ADS_TYPE::SECONDARY);
    // Uses up the turn that shows nothing. The call after the rewarded request is then the one
    // that would show, and only the ad on screen holds it back.
    ads.ShowInterstital();
    ads.ShowRewardedAd(REWARD_TYPE::X2GOLD_GAME_OVER);
    ads.ShowInterstital();
    watch();
    EXPECT_EQ(showsOfInterstitials(), 0);
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::X2GOLD_GAME_OVER}));
}

TEST_F(AdsControlTest, ACompletedInterstitialIsNotMistakenForARewardedShow) {
    startWith(ADS_TYPE::SECONDARY);
    // Stands for a type left over from an earlier rewarded request. If the completion callback did
    // not tell the units apart, the finished interstitial would pay this X4_COIN.
    ads.currentRWType = REWARD_TYPE::X4_COIN;
    ads.ShowInterstital();
    ads.ShowInterstital();
    watch();
    EXPECT_TRUE(receiver.rewards.empty());
    EXPECT_TRUE(local.secondary.IsReady(secondaryInterstitial())) << "loaded again after its show";
}

// ---- Remove-ads flag

TEST_F(AdsControlTest, AdsAreOnWhileTheFlagIsMissingOrZero) {
    start();
    EXPECT_TRUE(ads.CanShowAds());
    // Asking whether ads may be shown must not write the flag; a missing key already counts as ads
    // on.
    EXPECT_FALSE(platform.prefs().hasKey(AdsControl::REMOVE_ADS_KEY));
    ads.RemoveAds(true);
    EXPECT_EQ(platform.prefs().getInt(AdsControl::REMOVE_ADS_KEY), 1);
    EXPECT_FALSE(ads.CanShowAds());
    ads.RemoveAds(false);
    EXPECT_EQ(platform.prefs().getInt(AdsControl::REMOVE_ADS_KEY), 0);
    EXPECT_TRUE(ads.CanShowAds());
}

// The secondary network is the one that shows interstitials, so it is where removing ads shows.
TEST_F(AdsControlTest, RemovedAdsSwitchInterstitialsOffAndLeaveRewardedAdsOn) {
    startWith(ADS_TYPE::SECONDARY);
    ads.RemoveAds(true);
    for (int screen = 0; screen < 4; ++screen) {
        ads.ShowInterstital();
        watch();
    }
    EXPECT_EQ(showsOfInterstitials(), 0);
    EXPECT_EQ(platform.prefs().getInt(AdsControl::SHOW_ADS_KEY), 0) << "the counter still alternates";
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    watch();
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::GEMS_REWARD}));

    // The four screens left the counter at 0, so the first call below moves it to 1 and the second
    // back to 0 with a show. Interstitials resume in step with the counter, and none are made up
    // for the screens in between.
    ads.RemoveAds(false);
    ads.ShowInterstital();
    ads.ShowInterstital();
    watch();
    EXPECT_EQ(showsOfInterstitials(), 1);
}

TEST_F(AdsControlTest, RemovingAdsTakesTheBannerAway) {
    startWith(ADS_TYPE::PRIMARY);
    ads.RequestBannerAd();
    settle();
    ads.ShowBannerAd();
    // Proves there was a visible banner to remove; otherwise the checks below would pass without
    // one ever having existed.
    ASSERT_TRUE(local.primary.IsVisible(ads.bannerView));
    ads.RemoveAds(true);
    EXPECT_EQ(ads.bannerView, 0u);
    // Asking again while ads are removed must not bring a banner back, so destroying the old one
    // is not enough: later requests have to respect the flag too.
    ads.RequestBannerAd();
    settle();
    ads.ShowBannerAd();
    EXPECT_FALSE(local.primary.IsVisible(ads.bannerView));
}

// ---- Banner and event hooks

TEST_F(AdsControlTest, ALoadedBannerWaitsHiddenUntilShown) {
    startWith(ADS_TYPE::PRIMARY);
    int loadedEvents = 0;
    // Added after start-up because the event is raised for rewarded ads as well; an earlier
    // listener would count those loads along with the banner's.
    ads.OnAdLoadedEvent.addListener([&loadedEvents] { ++loadedEvents; });
    ads.RequestBannerAd();
    settle();
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_FALSE(local.primary.IsVisible(ads.bannerView));
    ads.ShowBannerAd();
    EXPECT_TRUE(local.primary.IsVisible(ads.bannerView));
    ads.HideBannerAd();
    EXPECT_FALSE(local.primary.IsVisible(ads.bannerView));
}

struct HookCase {
    SHOW show;
    std::vector<std::string> hooks;
};

// Prints the bare outcome, unlike the other cases, because PrintToStringParamName turns this text
// into the test name, where braces, commas and spaces are not allowed.
void PrintTo(const HookCase& c, std::ostream* out) {
    *out << Name(c.show);
}

class AdsControlHookTest : public AdsControlTest, public testing::WithParamInterface<HookCase> {};

TEST_P(AdsControlHookTest, ARewardedShowRaisesItsHooksInOrder) {
    setShow(GetParam().show);
    startWith(ADS_TYPE::PRIMARY);
    std::vector<std::string> raised;
    // Builds a listener for each event that appends its name to one shared list, so the order
    // across different events can be compared and not just how often each was raised.
    auto note = [&raised](const char* name) { return [&raised, name] { raised.emplace_back(name); }; };
    ads.OnAdLoadedEvent.addListener(note("loaded"));
    ads.OnAdOpeningEvent.addListener(note("opening"));
    ads.OnAdFailedToShowEvent.addListener(note("failedToShow"));
    ads.OnUserEarnedRewardEvent.addListener(note("earned"));
    ads.OnAdClosedEvent.addListener(note("closed"));
    ads.ShowRewardedAd(REWARD_TYPE::RETRIVE);
    watch();
    EXPECT_EQ(raised, GetParam().hooks);
}

// A failed show raises neither opening nor closed, so code that pauses on opening and resumes on
// closed stays balanced. The last loaded in each list is the replacement ad; the load at start-up
// came before the listeners were added.
INSTANTIATE_TEST_SUITE_P(AllOutcomes, AdsControlHookTest,
                         testing::Values(HookCase{SHOW::COMPLETED, {"opening", "earned", "closed", "loaded"}},
                                         HookCase{SHOW::SKIPPED, {"opening", "closed", "loaded"}},
                                         HookCase{SHOW::FAILED, {"failedToShow", "loaded"}}),
                         testing::PrintToStringParamName());

// ---- Start-up and failures

TEST_F(AdsControlTest, AnUnsupportedSecondaryNetworkIsNotStarted) {
    // Has to be set before start-up, where the controller decides whether to initialise the
    // network.
    local.secondary.supported = false;
    startWith(ADS_TYPE::SECONDARY);
    EXPECT_FALSE(local.secondary.IsInitialized());
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    watch();
    EXPECT_TRUE(receiver.rewards.empty());
    EXPECT_FALSE(ads.AdOnScreen());
}

TEST_F(AdsControlTest, AFailedSecondaryStartIsLoggedWithTheErrorAndTheGamePlaysOn) {
    // Created before the start so that messages from the initialisation are captured.
    lt::LogCapture log;
    local.secondary.failInitialisation = true;
    startWith(ADS_TYPE::MEDIATION);
    EXPECT_EQ(log.count({"Secondary ads initialization failed: INTERNAL_ERROR - "}), 1);
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    watch();
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::GEMS_REWARD}))
        << "the primary still serves";
}

TEST_F(AdsControlTest, SecondaryLoadsAndFailuresAreLoggedWithTheUnit) {
    lt::LogCapture log;
    local.secondary.behaviour.fill = FILL::NEVER;
    startWith(ADS_TYPE::SECONDARY);
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    // Ten frames are enough for the failed show and the load that follows it, but too few for the
    // delayed retry, which would add a third load to the counts below.
    settle();
    EXPECT_EQ(log.count({"Initialization complete."}), 1);
    EXPECT_EQ(log.count({"Loading Ad: " + secondaryRW()}), 2) << "at start and after the failed show";
    EXPECT_EQ(log.count({"Error loading Ad Unit: " + secondaryRW() + " - NO_FILL - "}), 2);
    EXPECT_EQ(log.count({"Error showing Ad Unit " + secondaryRW() + ": NOT_READY - "}), 1);
}

TEST_F(AdsControlTest, ASecondCopyRemovesItselfAndTheFirstKeepsServing) {
    // The first controller must have started before the copy is created, so that it is the one
    // registered as the instance and the copy is the one to give way.
    start();
    const LocalAds second = LocalAds::Create(scene, settings, receiver);
    EXPECT_EQ(AdsControl::instance, &ads);
    EXPECT_TRUE(second.entity.destroyed());
    settle();
    // The copy is marked destroyed right away, but the scene's roots are counted after settle(),
    // once it has had frames in which to leave them.
    EXPECT_EQ(std::count_if(scene.roots().begin(), scene.roots().end(),
                            [](const auto& root) { return root->name == "Ads"; }),
              1);
    EXPECT_EQ(AppOpenAdManager::Instance().ads, &local.primary) << "bound to the network that stays";
    ads.ShowRewardedAd(REWARD_TYPE::X4_COIN);
    watch();
    EXPECT_EQ(receiver.rewards.size(), 1u);
}

} // namespace

namespace lt {
// Found by gtest through the enumeration's namespace, which a nameless one is not.
static void PrintTo(RuntimePlatform platform, std::ostream* out) {
    *out << runtimePlatformName(platform);
}
} // namespace lt

namespace {

// Replaces just the reported platform and leaves the rest of the app information to the headless
// version.
class PlatformAppInfo : public lt::HeadlessAppInfo {
public:
    explicit PlatformAppInfo(lt::RuntimePlatform platform) : platform_(platform) {}
    lt::RuntimePlatform platform() const override { return platform_; }

private:
    lt::RuntimePlatform platform_;
};

class AdsControlPlatformTest : public testing::TestWithParam<lt::RuntimePlatform> {};

// A phone gets its own ids from every network, and the game stops under an ad there.
TEST_P(AdsControlPlatformTest, EachNetworkGetsTheIdsOfThePlatform) {
    // Android and Headless both expect the Android ids and no pausing, so Headless also pins down
    // the fallback for a platform without ids of its own.
    const bool phone = GetParam() == lt::RuntimePlatform::IPhone;
    lt::HeadlessPlatform platform;
    // Declared before the scene and so destroyed after it, because the services keep a plain
    // pointer to this object.
    PlatformAppInfo app(GetParam());
    lt::Services services = platform.services();
    // The controller chooses its ids by this platform, so the replacement has to be in place
    // before the scene is built from the services.
    services.app = &app;
    lt::Scene scene(services);
    RecordingReceiver receiver;
    const AdsSettings s = ShippedAdsSettings();
    const LocalAds local = LocalAds::Create(scene, s, receiver);
    // As many frames as settle() runs in the fixture, which this test does not use: enough for the
    // networks to initialise and the first loads to be requested.
    for (int frame = 0; frame < 10; ++frame)
        scene.step();
    const AdsControl& ads = local.adsControl;
    EXPECT_EQ(local.primary.pauseAppWhileAdShown, phone);
    EXPECT_EQ(ads.adSecondaryUnitId, phone ? s.iOsSecondaryAdUnitId : s.androidSecondaryAdUnitId);
    EXPECT_EQ(ads.adSecondaryRWUnitId, phone ? s.iOSSecondaryRWAdUnitId : s.androidSecondaryRWAdUnitId);
    EXPECT_EQ(local.secondary.gameId, phone ? s.iOSSecondaryGameId : s.androidSecondaryGameId);
    const auto& requests = local.primary.requests;
    const std::string rewarded = "load " + (phone ? s.IOS_RW_Key : s.Android_RW_Key);
    const std::string interstitial = "load " + (phone ? s.IOS_Interestital_Key : s.Android_Interestital_Key);
    // Looks for the requests anywhere in the list, since their order and any other requests do not
    // matter here.
    EXPECT_NE(std::find(requests.begin(), requests.end(), rewarded), requests.end());
    EXPECT_NE(std::find(requests.begin(), requests.end(), interstitial), requests.end());
}

INSTANTIATE_TEST_SUITE_P(Platforms, AdsControlPlatformTest,
                         testing::Values(lt::RuntimePlatform::IPhone, lt::RuntimePlatform::Android,
                                         lt::RuntimePlatform::Headless),
                         NamedBy<lt::runtimePlatformName>());

} // namespace
