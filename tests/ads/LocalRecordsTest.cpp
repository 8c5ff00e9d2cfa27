/*
 * Pushes thousands of entries, one at a time, through three record keepers with different
 * interfaces, and checks that each record ends as the tail of what was added. Each table row
 * supplies one function that adds an entry and returns the record, and another that builds the
 * text expected for that entry, so one test body serves all three.
 */
#include "ads/LocalAnalytics.h"
#include "ads/LocalSecondaryAds.h"
#include "platform/base/RecentEntries.h"
#include "platform/headless/HeadlessAppInfo.h"
#include "platform/services/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the local stand-ins keep for looking at stays bounded in a long session: the newest
// entries only, in order.
struct RecordCase {
    // Also becomes the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Adds entry i and returns the record as it stands.
    std::function<std::vector<std::string>(int i)> add;
    // The text that add(i) should leave in the record, which may differ from what was passed in:
    // the ad network writes "load u7" for unit "u7".
    std::function<std::string(int i)> entry;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalRecordsTest : public testing::TestWithParam<RecordCase> {};

TEST_P(LocalRecordsTest, KeepOnlyTheNewestEntries) {
    lt::LogCapture quiet(lt::Log::Level::Error);
    // Must be larger than the number of entries kept, or the record would never have to drop any.
    constexpr int added = 5000;
    std::vector<std::string> record;
    for (int i = 0; i < added; ++i)
        record = GetParam().add(i);
    // Stops the test on a wrong size, since front() and back() need a record that is not empty.
    ASSERT_EQ(record.size(), lt::recentEntriesKept);
    // Were the limit 100, the oldest entry left would be number 4900 and the newest 4999.
    EXPECT_EQ(record.front(), GetParam().entry(added - static_cast<int>(lt::recentEntriesKept)));
    EXPECT_EQ(record.back(), GetParam().entry(added - 1));
}

// Each index gives a different text, so an entry shows which call added it.
std::string unit(int i) {
    return std::string("u").append(std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Records, LocalRecordsTest,
                         testing::Values(RecordCase{
                                             "AdRequests",
                                             [network = std::make_shared<LocalSecondaryAds>()](int i) {
                                                 // Neither a listener, a start nor a step is needed:
                                                 // the request is written down by the call itself.
                                                 network->Load(unit(i), nullptr);
                                                 return network->requests;
                                             },
                                             [](int i) { return std::string("load ").append(unit(i)); }},
                                         RecordCase{"AnalyticsEvents",
                                                    [analytics = std::make_shared<LocalAnalytics>()](int i) {
                                                        // The row has no separate setup step, so collection
                                                        // is switched on again before each event.
                                                        analytics->SetAnalyticsCollectionEnabled(true);
                                                        analytics->LogEvent(unit(i));
                                                        return analytics->Events();
                                                    },
                                                    unit},
                                         RecordCase{"OpenedAddresses",
                                                    [app = std::make_shared<lt::HeadlessAppInfo>()](int i) {
                                                        // The text is recorded as given, so it need not be a
                                                        // real address.
                                                        app->openUrl(unit(i));
                                                        return app->openedUrls();
                                                    },
                                                    unit}),
                         [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

} // namespace
