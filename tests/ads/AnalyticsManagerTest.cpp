/*
 * Checks how the analytics manager starts its network and passes screen events on to it. The
 * fixture puts a local network and a manager on one entity; the first scene step runs the
 * dependency check, and an available answer switches collection on and sets the user property and
 * user id. A failing answer leaves the network at its defaults and logs one error. Most tests then
 * read the network's own record and the captured log, while the last one uses a network that holds
 * its answer back until the manager is gone.
 */
#include "ads/AnalyticsManager.h"

#include "ads/AnalyticsSdk.h"
#include "ads/LocalAnalytics.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/LogCapture.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

// Found by gtest through the enumeration's namespace, which a nameless one is not.
static void PrintTo(AnalyticsSdk::DEPENDENCY_STATUS status, std::ostream* out) {
    *out << AnalyticsSdk::StatusName(status);
}

namespace {
using STATUS = AnalyticsSdk::DEPENDENCY_STATUS;

class AnalyticsManagerTest : public testing::Test {
protected:
    // The user id and the network are set after the components are added but before the first
    // step, which is when the manager uses them. No step is taken here, so a test can still change
    // the network or its status first.
    AnalyticsManagerTest()
        : scene(platform.services()), entity(scene.createEntity("Analytics")),
          network(entity.addComponent<LocalAnalytics>()), manager(entity.addComponent<AnalyticsManager>()) {
        manager.userId = "every-player";
        manager.analytics = &network;
    }

    // The order of these members is needed: the scene is built from the platform's services, the
    // entity from the scene and the components from the entity. The log comes first, so it is
    // there before the others are built and goes after them.
    lt::LogCapture log;
    lt::HeadlessPlatform platform;
    lt::Scene scene;
    lt::Entity& entity;
    LocalAnalytics& network;
    AnalyticsManager& manager;
};

TEST_F(AnalyticsManagerTest, AvailableDependenciesSwitchCollectionOnWithTheUserSettings) {
    EXPECT_FALSE(network.CollectionEnabled());
    scene.step();
    EXPECT_TRUE(network.CollectionEnabled());
    EXPECT_EQ(network.UserId(), "every-player");
    EXPECT_EQ(network.UserProperties(),
              (std::map<std::string, std::string>{{std::string(AnalyticsSdk::SIGN_UP_METHOD), "Google"}}));
    EXPECT_EQ(log.count({"[info]", "Analytics user id: every-player"}), 1);
    EXPECT_EQ(log.count({"[info]", "Analytics user property sign_up_method: Google"}), 1);
}

TEST_F(AnalyticsManagerTest, TheSettingsAreSetOncePerStart) {
    scene.step();
    // Overwrites the id by hand; if the manager set its values again in a later frame,
    // "every-player" would come back.
    network.SetUserId("changed");
    for (int frame = 0; frame < 5; ++frame)
        scene.step();
    EXPECT_EQ(network.UserId(), "changed");
}

class AnalyticsFailedCheckTest : public AnalyticsManagerTest, public testing::WithParamInterface<STATUS> {};

TEST_P(AnalyticsFailedCheckTest, AFailedCheckLogsOneErrorWithTheStatusAndLeavesTheDefaults) {
    // Must be set before the first step, because the check runs in it.
    network.dependencyStatus = GetParam();
    // Five frames with one error between them show that the failure is neither logged again nor
    // retried each frame with a new error.
    for (int frame = 0; frame < 5; ++frame)
        scene.step();
    EXPECT_EQ(log.count({"[error]", "analytics dependencies", AnalyticsSdk::StatusName(GetParam())}), 1);
    // Counts errors of whatever text, so a second one with other words would fail here.
    EXPECT_EQ(log.count({"[error]"}), 1);
    EXPECT_FALSE(network.CollectionEnabled());
    EXPECT_EQ(network.UserId(), "");
    EXPECT_TRUE(network.UserProperties().empty());
    manager.LogScreen("home");
    EXPECT_TRUE(network.Events().empty()) << "nothing is collected while collection is off";
}

// AVAILABLE is left out because it is the answer that passes.
INSTANTIATE_TEST_SUITE_P(Statuses, AnalyticsFailedCheckTest,
                         testing::Values(STATUS::MISSING, STATUS::OUT_OF_DATE, STATUS::DISABLED,
                                         STATUS::UNKNOWN_ERROR),
                         NamedBy<AnalyticsSdk::StatusName>());

TEST_F(AnalyticsManagerTest, LogScreenReportsExactlyOneEventOfThatName) {
    scene.step();
    manager.LogScreen("home_screen");
    EXPECT_EQ(network.Events(), (std::vector<std::string>{"home_screen"}));
    EXPECT_EQ(log.count({"Analytics event: home_screen"}), 1);
}

struct NameCase {
    const char* name;
    std::string event;
    std::string echo; // what the log would show if the event name reached it
};

// The event names hold line breaks and bytes past ASCII, so the case shows by its own name.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class AnalyticsEventNameTest : public AnalyticsManagerTest, public testing::WithParamInterface<NameCase> {};

// Names reach the log as they are, so anything but a plain name is refused and not echoed.
TEST_P(AnalyticsEventNameTest, ANameThatIsNotPlainIsRefused) {
    // Turns collection on first, so that an empty event list is due to the name and not to
    // collection being off.
    scene.step();
    manager.LogScreen(GetParam().event);
    EXPECT_TRUE(network.Events().empty());
    EXPECT_EQ(log.count({"[warning]", "Analytics event refused"}), 1);
    // The colon tells the two log lines apart: a taken event reads "Analytics event: home_screen",
    // a refused one "Analytics event refused".
    EXPECT_EQ(log.count({"Analytics event:"}), 0);
    // For "home\n[error] forged" an echo would put a line into the log that looks like a real
    // error, so no part of the name may show up.
    EXPECT_EQ(log.count({GetParam().echo}), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, AnalyticsEventNameTest,
                         testing::Values(NameCase{"Empty", "", "Analytics event: "},
                                         NameCase{"FromADigit", "1st_screen", "1st_screen"},
                                         NameCase{"WithABlank", "home screen", "home screen"},
                                         NameCase{"WithALineBreak", "home\n[error] forged", "forged"},
                                         NameCase{"NotAscii", "h\xc3\xb6me", "h\xc3\xb6me"},
                                         NameCase{"TooLong",
                                                  std::string(LocalAnalytics::LONGEST_EVENT_NAME + 1, 'a'),
                                                  std::string(LocalAnalytics::LONGEST_EVENT_NAME + 1, 'a')}),
                         CaseName());

// The upper bound is inclusive: a name of exactly LONGEST_EVENT_NAME letters passes, and the
// TooLong case above, one letter longer, is refused.
TEST_F(AnalyticsManagerTest, TheLongestPlainNameIsTaken) {
    scene.step();
    const std::string longest(LocalAnalytics::LONGEST_EVENT_NAME, 'a');
    manager.LogScreen(longest);
    EXPECT_EQ(network.Events(), (std::vector<std::string>{longest}));
}

TEST_F(AnalyticsManagerTest, ASecondCopyRemovesItself) {
    lt::Entity& second = scene.createEntity("Analytics2");
    second.addComponent<LocalAnalytics>();
    second.addComponent<AnalyticsManager>();
    // No step has run since the second manager was added, so adding it is enough to mark its
    // entity destroyed, and the first manager stays the instance.
    EXPECT_EQ(AnalyticsManager::instance, &manager);
    EXPECT_TRUE(second.destroyed());
}

// An analytics network whose check answers whenever the test says, on any thread.
class LateAnalytics : public AnalyticsSdk {
public:
    // Empty until the manager asks for the check.
    std::function<void(DEPENDENCY_STATUS)> continuation;
    // One list for all kinds of call, so their order can be compared as well.
    std::vector<std::string> calls;

    // Keeps the callback without calling it; the test decides when the answer comes.
    void CheckAndFixDependencies(std::function<void(DEPENDENCY_STATUS)> c) override {
        continuation = std::move(c);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(enabled ? "collect" : "stop");
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        calls.push_back(std::string(name) + "=" + std::string(value));
    }
    void SetUserId(std::string_view userId) override { calls.push_back("user " + std::string(userId)); }
    void LogEvent(std::string_view name) override { calls.push_back("event " + std::string(name)); }
};

// The answer may come on another thread after the manager is gone: it holds what it needs.
TEST_F(AnalyticsManagerTest, TheCheckMayAnswerOnAnotherThreadAfterTheManagerIsGone) {
    LateAnalytics late;
    manager.analytics = &late;
    scene.step();
    // Stops the test if no check was asked for, since calling an empty std::function on the other
    // thread would throw there and end the program.
    ASSERT_TRUE(late.continuation);
    // The step after the destroy lets the manager go before the answer is given.
    scene.destroy(&entity);
    scene.step();
    std::thread answer([&late] { late.continuation(STATUS::AVAILABLE); });
    // The join comes before the calls are read, so the two threads do not touch the list at once,
    // and the network outlives the thread that refers to it.
    answer.join();
    // The user id still arrives although the manager that held it is gone, so the callback must
    // carry its own copy along with the network.
    EXPECT_EQ(late.calls,
              (std::vector<std::string>{"collect", std::string(AnalyticsSdk::SIGN_UP_METHOD) + "=Google",
                                        "user every-player"}));
}

} // namespace
