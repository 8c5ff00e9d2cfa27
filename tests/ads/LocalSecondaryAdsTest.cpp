/*
 * Drives a local ad network that reports to listeners, and checks the text and order of its
 * answers. One recording listener takes the initialisation, load and show callbacks and writes
 * them into a single list. Requests are answered when Advance moves the clock, so a test asks,
 * steps and then compares. Units are known by name: the network has to be started and a unit
 * loaded before its show can succeed. Tests with setup skip the earlier lines through callsSince.
 * The last suite sets the network's behaviour from words instead.
 */
#include "ads/LocalSecondaryAds.h"

#include "ads/AnsweringScreen.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using SHOW = LocalAdBehaviour::SHOW;
using FILL = LocalAdBehaviour::FILL;
using Strings = std::vector<std::string>;

// Writes down every callback as one line.
class RecordingListener : public SecondaryAdSdk::InitializationListener,
                          public SecondaryAdSdk::LoadListener,
                          public SecondaryAdSdk::ShowListener {
public:
    // One list for all three interfaces, so the order between a start, a load and a show can be
    // checked too.
    Strings calls;

    void OnInitializationComplete() override { calls.push_back("initialised"); }
    // The message is dropped here and in the other failure callbacks; tests compare the error's
    // name, not its wording.
    void OnInitializationFailed(SecondaryAdSdk::INIT_ERROR error, const std::string&) override {
        calls.push_back(std::string("init failed ") + SecondaryAdSdk::ErrorName(error));
    }
    void OnSecondaryAdsAdLoaded(const std::string& unit) override { calls.push_back("loaded " + unit); }
    void OnSecondaryAdsFailedToLoad(const std::string& unit, SecondaryAdSdk::LOAD_ERROR error,
                                    const std::string&) override {
        calls.push_back("load failed " + unit + " " + SecondaryAdSdk::ErrorName(error));
    }
    void OnSecondaryAdsShowFailure(const std::string& unit, SecondaryAdSdk::SHOW_ERROR error,
                                   const std::string&) override {
        calls.push_back("show failed " + unit + " " + SecondaryAdSdk::ErrorName(error));
    }
    void OnSecondaryAdsShowStart(const std::string& unit) override { calls.push_back("start " + unit); }
    // No test expects a click, so one that arrives breaks the exact comparisons.
    void OnSecondaryAdsShowClick(const std::string& unit) override { calls.push_back("click " + unit); }
    void OnSecondaryAdsShowComplete(const std::string& unit,
                                    SecondaryAdSdk::COMPLETION_STATE state) override {
        // Any state other than COMPLETED is written as SKIPPED.
        calls.push_back("complete " + unit +
                        (state == SecondaryAdSdk::COMPLETION_STATE::COMPLETED ? " COMPLETED" : " SKIPPED"));
    }
};

class LocalSecondaryAdsTest : public testing::Test {
protected:
    // Leaves one line in the listener, either "initialised" or the failure, which later marks have
    // to count.
    void initialise() {
        network.Initialize("game", true, &listener);
        network.Advance(0);
    }
    // Call after initialise(); without a started network the load is answered with
    // NOT_INITIALIZED. It adds one more line, so a list that was empty before both helpers now
    // holds two.
    void loadUnit() {
        network.Load("unit", &listener);
        network.Advance(0);
    }
    // Copies the lines from index mark to the end. The mark must not exceed the current size; when
    // equal to it, the result is empty. The cast is there because iterator offsets are signed.
    Strings callsSince(size_t mark) const {
        return Strings(listener.calls.begin() + static_cast<long>(mark), listener.calls.end());
    }

    LocalSecondaryAds network;
    RecordingListener listener;
};

TEST_F(LocalSecondaryAdsTest, AnswersComeLaterInTheOrderAsked) {
    network.Initialize("game", true, &listener);
    // The loads are asked while the start is still unanswered. All three answers come in one step
    // with the start first, so both loads succeed.
    network.Load("a", &listener);
    network.Load("b", &listener);
    EXPECT_TRUE(listener.calls.empty()) << "never inside the call";
    network.Advance(0);
    EXPECT_EQ(listener.calls, (Strings{"initialised", "loaded a", "loaded b"}));
    EXPECT_EQ(network.requests, (Strings{"initialise game", "load a", "load b"}));
}

TEST_F(LocalSecondaryAdsTest, NothingLoadsOrShowsBeforeTheNetworkHasStarted) {
    network.Load("unit", &listener);
    // The unit is not loaded either, yet the error is NOT_INITIALIZED and not NOT_READY: the
    // missing start takes precedence.
    network.Show("unit", &listener);
    network.Advance(0);
    EXPECT_EQ(listener.calls,
              (Strings{"load failed unit NOT_INITIALIZED", "show failed unit NOT_INITIALIZED"}));
}

TEST_F(LocalSecondaryAdsTest, AFailingStartReportsItsError) {
    // Has to be set before initialise(), which both asks and steps far enough to receive the
    // answer.
    network.failInitialisation = true;
    initialise();
    EXPECT_EQ(listener.calls, (Strings{"init failed INTERNAL_ERROR"}));
    EXPECT_FALSE(network.IsInitialized());
}

struct ShowCase {
    const char* name;
    SHOW show;
    Strings atOnce;  // answers in the frame after the show
    Strings atClose; // answers once the show duration has passed
};

void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalSecondaryShowTest : public LocalSecondaryAdsTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(LocalSecondaryShowTest, AShowEndsByTheOutcomeAndSpendsTheUnit) {
    network.behaviour.show = GetParam().show;
    // Fixed so that the steps below, 1.5 and 0.5, add up to exactly the duration. All these values
    // are exact in a float, so the show must end on reaching its length, not only after passing
    // it.
    network.behaviour.showSeconds = 2;
    initialise();
    loadUnit();
    const size_t mark = listener.calls.size();
    network.Show("unit", &listener);
    network.Advance(0);
    EXPECT_EQ(callsSince(mark), GetParam().atOnce);
    network.Advance(1.5f);
    EXPECT_EQ(callsSince(mark), GetParam().atOnce) << "still on screen";
    network.Advance(0.5f);
    // Completed expects "start unit" and then "complete unit COMPLETED". Failed has nothing to add
    // at the close, so its single failure line must remain the only one.
    Strings all = GetParam().atOnce;
    all.insert(all.end(), GetParam().atClose.begin(), GetParam().atClose.end());
    EXPECT_EQ(callsSince(mark), all);
    // Holds for the Failed case as well: a show that fails still uses up the loaded unit.
    EXPECT_FALSE(network.IsReady("unit"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LocalSecondaryShowTest,
    testing::Values(ShowCase{"Completed", SHOW::COMPLETED, {"start unit"}, {"complete unit COMPLETED"}},
                    ShowCase{"Skipped", SHOW::SKIPPED, {"start unit"}, {"complete unit SKIPPED"}},
                    ShowCase{"Failed", SHOW::FAILED, {"show failed unit PLAYER_ERROR"}, {}}),
    CaseName());

struct ScreenCase {
    const char* name;
    // The unit's name selects the kind of ad, since the test lists only "rewarded" among the
    // rewarded units.
    const char* unit;
    bool completed; // the person closed the ad after its countdown
    TestAdScreen::KIND kind;
    // A single line, as a show on the screen ends with one callback.
    const char* atClose;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalSecondaryScreenTest : public LocalSecondaryAdsTest,
                                 public testing::WithParamInterface<ScreenCase> {
protected:
    AnsweringScreen screen;
};

TEST_P(LocalSecondaryScreenTest, AShowOnTheTestScreenEndsAsThePersonAnswers) {
    network.screen = &screen;
    // Load and Show take no format, so this list tells the network which units are rewarded; the
    // "interstitial" unit is left out and has to play as INTERSTITIAL.
    network.rewardedUnits = {"rewarded"};
    network.behaviour.show = SHOW::PLAYER;
    initialise();
    // Loads the unit of the case; loadUnit() would load the fixed name "unit" instead.
    network.Load(GetParam().unit, &listener);
    network.Advance(0);
    const size_t mark = listener.calls.size();
    network.Show(GetParam().unit, &listener);
    network.Advance(0);
    network.Advance(60);
    const Strings started{std::string("start ") + GetParam().unit};
    EXPECT_EQ(callsSince(mark), started) << "open until the person closes it, however long";
    // Stops the test if nothing was played, because the next line reads the first entry.
    ASSERT_EQ(screen.played.size(), 1u);
    EXPECT_EQ(screen.played[0].kind, GetParam().kind);
    screen.Close(GetParam().completed);
    EXPECT_EQ(callsSince(mark), started) << "the answer arrives later, as a network's does";
    network.Advance(0);
    EXPECT_EQ(callsSince(mark), (Strings{started[0], GetParam().atClose}));
    EXPECT_FALSE(network.IsReady(GetParam().unit));
}

// Interstitials report COMPLETED or SKIPPED just as rewarded units do; the kind only changes what
// the screen is asked to play.
INSTANTIATE_TEST_SUITE_P(
    Answers, LocalSecondaryScreenTest,
    testing::Values(ScreenCase{"RewardedWatched", "rewarded", true, TestAdScreen::KIND::REWARDED,
                               "complete rewarded COMPLETED"},
                    ScreenCase{"RewardedClosedEarly", "rewarded", false, TestAdScreen::KIND::REWARDED,
                               "complete rewarded SKIPPED"},
                    ScreenCase{"InterstitialWatched", "interstitial", true, TestAdScreen::KIND::INTERSTITIAL,
                               "complete interstitial COMPLETED"},
                    ScreenCase{"InterstitialClosedEarly", "interstitial", false,
                               TestAdScreen::KIND::INTERSTITIAL, "complete interstitial SKIPPED"}),
    CaseName());

TEST_F(LocalSecondaryAdsTest, ASpentOrUnloadedUnitIsNotReady) {
    initialise();
    // Nothing was loaded here, so this covers the unit without a load; the spent unit is checked
    // at the end of the show tests above.
    network.Show("unit", &listener);
    network.Advance(0);
    EXPECT_EQ(listener.calls.back(), "show failed unit NOT_READY");
}

TEST_F(LocalSecondaryAdsTest, WithoutFillLoadsFailAndLoadedUnitsAreHeldBackUntilFillReturns) {
    initialise();
    loadUnit();
    network.behaviour.fill = FILL::NEVER;
    EXPECT_FALSE(network.IsReady("unit"));
    network.Load("other", &listener);
    network.Show("unit", &listener);
    network.Advance(0);
    // The mark is 2 because initialise() and loadUnit() left one line each.
    EXPECT_EQ(callsSince(2), (Strings{"load failed other NO_FILL", "show failed unit NOT_READY"}));
    network.behaviour.fill = FILL::ALWAYS;
    // The refused show did not spend the unit: it is ready again as soon as fill returns, without
    // a new load or a step.
    EXPECT_TRUE(network.IsReady("unit"));
    EXPECT_FALSE(network.IsReady("other"));
}

struct BehaviourCase {
    const char* fill;
    const char* show;
    // The expected return value of SetBehaviour: whether the pair of words was accepted.
    bool taken;
    FILL fillAfter;
    SHOW showAfter;
};

void PrintTo(const BehaviourCase& c, std::ostream* out) {
    *out << "{fill \"" << c.fill << "\", show \"" << c.show << "\"}";
}

class LocalAdNetworkBehaviourTest : public testing::TestWithParam<BehaviourCase> {};

TEST_P(LocalAdNetworkBehaviourTest, ScriptWordsSetTheBehaviourOrChangeNothing) {
    LocalSecondaryAds network;
    // Gives a refused pair a known show value to leave alone. The fill stays at its default, which
    // the refused rows expect to be ALWAYS.
    network.behaviour.show = SHOW::SKIPPED;
    EXPECT_EQ(network.SetBehaviour(GetParam().fill, GetParam().show), GetParam().taken);
    EXPECT_EQ(network.behaviour.fill, GetParam().fillAfter);
    EXPECT_EQ(network.behaviour.show, GetParam().showAfter);
}

// The pair is taken whole or not at all: "never" with "watched" has a good fill word, yet fill
// stays ALWAYS. Case counts too, so "Never" is refused.
INSTANTIATE_TEST_SUITE_P(
    Words, LocalAdNetworkBehaviourTest,
    testing::Values(BehaviourCase{"never", "completed", true, FILL::NEVER, SHOW::COMPLETED},
                    BehaviourCase{"always", "failed", true, FILL::ALWAYS, SHOW::FAILED},
                    BehaviourCase{"always", "skipped", true, FILL::ALWAYS, SHOW::SKIPPED},
                    BehaviourCase{"never", "watched", false, FILL::ALWAYS, SHOW::SKIPPED},
                    BehaviourCase{"Never", "completed", false, FILL::ALWAYS, SHOW::SKIPPED},
                    BehaviourCase{"", "", false, FILL::ALWAYS, SHOW::SKIPPED}));

} // namespace
