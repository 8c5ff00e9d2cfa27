/*
 * Tests the app-open ad's life in AppOpenAdManager: loading, the four-hour window in which it may
 * be shown, presentation, and replacement after it closes or fails. The manager talks to a local
 * ad network and reads a UTC clock that the test sets by hand. Network answers arrive only when
 * the test advances the network, so a state can be checked between a request and its answer.
 * Results are read from the manager's fields, the network's list of requests and the captured log.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/LocalPrimaryAds.h"
#include "platform/core/GameTime.h"
#include "platform/services/LogCapture.h"
#include "platform/services/UtcClock.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iomanip>

namespace {

constexpr double kHour = 3600.0;
constexpr double kLoadedAt = 1.8e9; // an afternoon in 2027, UTC

// A UTC clock that stands where the test puts it.
class SetUtcClock : public lt::UtcClock {
public:
    double now = 0;
    double nowSeconds() const override { return now; }
};

// The manager is declared last and so destroyed first, while the network and the clock it is bound
// to still exist.
class AppOpenAdManagerTest : public testing::Test {
protected:
    void SetUp() override { manager.Bind(network, utc, "app-open-unit"); }

    // The network answers what is due now.
    void answer() { network.Advance(0); }
    // The clock is set before the request and stays put until the answer, so the load time comes
    // out as exactly the given second.
    void loadAt(double seconds) {
        utc.now = seconds;
        manager.LoadAd();
        answer();
    }
    // Counts whole-string matches, so the text needs both the verb and the unit id given to Bind,
    // as in "show app-open-unit".
    int requests(const std::string& request) const {
        return static_cast<int>(std::count(network.requests.begin(), network.requests.end(), request));
    }

    lt::LogCapture log;
    LocalPrimaryAds network;
    SetUtcClock utc;
    AppOpenAdManager manager;
};

TEST_F(AppOpenAdManagerTest, NoAdBeforeALoad) {
    EXPECT_FALSE(manager.IsAdAvailable());
    // Showing with nothing loaded must be harmless: no request may reach the network.
    manager.ShowAdIfAvailable();
    EXPECT_EQ(requests("show app-open-unit"), 0);
}

struct AgeCase {
    const char* name;
    double age; // seconds since the load
    bool available;
};

// Ten digits are needed to tell the cases apart: at the default six, the age 14399.98333 would
// print as 14400, the same as exactly four hours.
void PrintTo(const AgeCase& c, std::ostream* out) {
    *out << "{" << c.name << ", " << std::setprecision(10) << c.age << " s after the load, "
         << (c.available ? "available" : "gone") << "}";
}

class AppOpenAdAgeTest : public AppOpenAdManagerTest, public testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenAdAgeTest, AnAdIsAvailableForLessThanFourHoursAfterItsLoad) {
    loadAt(kLoadedAt);
    EXPECT_EQ(manager.loadTime, kLoadedAt);
    utc.now = kLoadedAt + GetParam().age;
    EXPECT_EQ(manager.IsAdAvailable(), GetParam().available);
    manager.ShowAdIfAvailable();
    // An expired ad must be held back by the manager itself, so the show request never reaches the
    // network.
    EXPECT_EQ(requests("show app-open-unit"), GetParam().available ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ages, AppOpenAdAgeTest,
                         testing::Values(AgeCase{"JustLoaded", 0, true},
                                         AgeCase{"ThreeHours", 3 * kHour, true},
                                         AgeCase{"ThreeHoursFiftyNineMinutes", 4 * kHour - 60, true},
                                         AgeCase{"OneFrameShortOfFourHours", 4 * kHour - 1.0 / 60, true},
                                         AgeCase{"ExactlyFourHours", 4 * kHour, false},
                                         AgeCase{"FiveHours", 5 * kHour, false}),
                         CaseName());

// The window is wall-clock time: frames of the game, fast or slow, do not age the ad, and hours
// with the game closed or suspended do.
TEST_F(AppOpenAdManagerTest, TheWindowCountsUtcTimeNotGameTime) {
    // This game clock is not connected to the manager. It runs five hours' worth of frames at
    // double speed, and the check on game.time proves that game time has left the window while
    // utc.now has not moved.
    lt::GameTime game;
    game.timeScale = 2;
    loadAt(kLoadedAt);
    for (int frame = 0; frame < 5 * 3600 * game.targetFrameRate; ++frame)
        game.advance();
    EXPECT_GT(game.time, 4 * kHour);
    EXPECT_TRUE(manager.IsAdAvailable());

    utc.now = kLoadedAt + 4 * kHour;
    EXPECT_FALSE(manager.IsAdAvailable()) << "no frame ran, yet four hours have passed";
}

// time() reads the kernel's coarse clock, which may lag the fine one by a tick across a second's
// edge, so the upper bound allows a second more; a local-time or monotonic clock is off by far more.
TEST_F(AppOpenAdManagerTest, TheMachinesClockIsUtcUnixTime) {
    // std::time gives whole seconds, rounded down, so the reading taken before cannot exceed the
    // finer one that follows.
    const double before = static_cast<double>(std::time(nullptr));
    const double now = lt::UtcClock::system().nowSeconds();
    const double after = static_cast<double>(std::time(nullptr));
    EXPECT_GE(now, before);
    // One of the two seconds covers the fraction that std::time drops, the other the lag: a
    // reading of 100.9 may be followed by an after of 100, or of 99 if the coarse clock is behind.
    EXPECT_LE(now, after + 2);
}

TEST_F(AppOpenAdManagerTest, AShownAdIsPresentedOnceThenDismissedAndReplaced) {
    loadAt(kLoadedAt);
    EXPECT_EQ(log.count({"App open ad loaded"}), 1);
    // Remembered so that the ad loaded after the dismissal can be told from this one.
    const PrimaryAdSdk::AdId shown = manager.ad;
    manager.ShowAdIfAvailable();
    answer();
    EXPECT_TRUE(manager.isShowingAd);
    // The ad is on screen by now, so this second call must stop in the manager.
    manager.ShowAdIfAvailable();
    EXPECT_EQ(requests("show app-open-unit"), 1) << "not shown again while on screen";
    EXPECT_EQ(log.count({"Displayed app open ad"}), 1);
    EXPECT_EQ(log.count({"Recorded ad impression"}), 1);
    EXPECT_EQ(log.count({"Received paid event. (currency: XXX, value: 0)"}), 1);

    // Moves the network on by the full show time, which dismisses the ad. The manager asks for the
    // next one during that same step, so the second load is already counted before answer()
    // delivers it.
    network.Advance(network.behaviour.showSeconds);
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_EQ(log.count({"Closed app open ad"}), 1);
    EXPECT_EQ(requests("load app-open-unit"), 2);
    answer();
    EXPECT_NE(manager.ad, shown);
    EXPECT_TRUE(manager.IsAdAvailable());
    // Two ads have been loaded by now, so a count of one means that only the replacement is left.
    EXPECT_EQ(network.AdCount(), 1u) << "the dismissed ad is destroyed";
}

TEST_F(AppOpenAdManagerTest, AnAdThatFailsToPresentIsDroppedAndReplaced) {
    // Affects showing only; loads are still filled, which is why a replacement can arrive at the
    // end of the test.
    network.behaviour.show = LocalAdBehaviour::SHOW::FAILED;
    loadAt(kLoadedAt);
    manager.ShowAdIfAvailable();
    answer();
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_EQ(log.count({"Failed to present the ad (reason: The ad could not be played.)"}), 1);
    // The failure alone sets off the new load, with no further call from the test.
    EXPECT_EQ(requests("load app-open-unit"), 2);
    answer();
    EXPECT_TRUE(manager.IsAdAvailable());
}

TEST_F(AppOpenAdManagerTest, AFailedLoadIsLoggedWithTheReasonAndLeavesNoAd) {
    network.behaviour.fill = LocalAdBehaviour::FILL::NEVER;
    loadAt(kLoadedAt);
    EXPECT_EQ(log.count({"Failed to load the ad. (reason: No fill.)"}), 1);
    EXPECT_FALSE(manager.IsAdAvailable());
    EXPECT_EQ(network.AdCount(), 0u);
}

// Both loads are requested before any answer is due. Only one may end up as an ad and in the log;
// if the superseded load were also accepted, both counts would be two.
TEST_F(AppOpenAdManagerTest, ALoadReplacesTheOneUnderWay) {
    manager.LoadAd();
    manager.LoadAd();
    answer();
    EXPECT_EQ(network.AdCount(), 1u);
    EXPECT_EQ(log.count({"App open ad loaded"}), 1);
}

} // namespace
