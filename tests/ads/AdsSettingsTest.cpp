/*
 * Checks how AdsSettings::Load turns ads.json into typed values and how it reports a broken file.
 * The tests start from the shipped settings, change them in memory, write the result to a
 * temporary folder and load it from there. The broken cases come from a table, each with one
 * change and the exact message it must produce, so rewording a message or renaming a field means
 * editing the table too.
 */
#include "ads/AdsSettings.h"

#include "game/ContentError.h"
#include "platform/services/TempDir.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
using nlohmann::json;

const std::filesystem::path kShipped = std::filesystem::path(LT_ASSETS_DIR) / "ads" / "ads.json";

// Parsed anew on each call, so a test may edit its copy freely. Starting from the shipped document
// keeps the rest of the file valid, leaving the edit as the one thing to complain about.
json ShippedJson() {
    std::ifstream in(kShipped);
    return json::parse(in);
}

class AdsSettingsTest : public testing::Test {
protected:
    // The file name matters, as the expected messages begin with "ads.json: ". The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // returned.
    std::filesystem::path write(const std::string& text) {
        const auto file = dir / "ads.json";
        std::ofstream(file) << text;
        return file;
    }
    // The message of the load, empty when it loads.
    std::string problem(const std::filesystem::path& file) {
        // Only ContentError is turned into text; an exception of another type escapes and fails
        // the test, so a load that breaks in an unplanned way cannot pass for a reported one.
        try {
            AdsSettings::Load(file);
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    lt::TempDir dir;
};

TEST_F(AdsSettingsTest, TheShippedSettingsLoad) {
    // Comparing with the empty text rather than a flag makes a failure print the loader's own
    // message.
    EXPECT_EQ(problem(kShipped), "");
}

TEST_F(AdsSettingsTest, WordsAndNumbersBecomeTheirValues) {
    json document = ShippedJson();
    document["currentAdsType"] = "SECONDARY";
    // 12.5 here and 2.5 below are exact in binary, so the float results can be compared with plain
    // equality.
    document["loadRetrySeconds"] = 12.5;
    document["secondary"]["testMode"] = false;
    // Replaces the whole record, so all four of its fields must be given. A showSeconds of 0 is
    // accepted, while screenSeconds has to be above 0, as the NoCountdown case shows.
    document["localNetwork"] = {
        {"fill", "never"}, {"show", "player"}, {"showSeconds", 0}, {"screenSeconds", 2.5}};
    document["analytics"]["userId"] = "one-id";
    const AdsSettings s = AdsSettings::Load(write(document.dump()));
    EXPECT_EQ(s.currentAdsType, ADS_TYPE::SECONDARY);
    EXPECT_EQ(s.loadRetrySeconds, 12.5f);
    EXPECT_FALSE(s.testMode);
    EXPECT_EQ(s.localNetwork.fill, LocalAdBehaviour::FILL::NEVER);
    EXPECT_EQ(s.localNetwork.show, LocalAdBehaviour::SHOW::PLAYER);
    EXPECT_EQ(s.localNetwork.showSeconds, 0.0f);
    EXPECT_EQ(s.localNetwork.screenSeconds, 2.5f);
    EXPECT_EQ(s.analyticsUserId, "one-id");
    // The ids are compared with the document instead of literals, so the shipped ids can change
    // without touching this test.
    EXPECT_EQ(s.Android_RW_Key, document["primary"]["Android_RW_Key"].get<std::string>());
    EXPECT_EQ(s.iOSSecondaryRWAdUnitId, document["secondary"]["iOSSecondaryRWAdUnitId"].get<std::string>());
}

struct BrokenCase {
    const char* name;
    const char* pointer; // JSON pointer of the value to change
    json value;          // null removes the value
    const char* message;
};

// Found by gtest through the type's namespace, so a failing case reads like "{NoRetryDelay:
// /loadRetrySeconds = 0}".
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << "{" << c.name << ": " << c.pointer;
    if (c.value.is_null())
        *out << " removed}";
    else
        *out << " = " << c.value.dump() << "}";
}

// Takes WithParamInterface rather than TestWithParam because AdsSettingsTest already derives from
// testing::Test, and a second Test base would be ambiguous.
class AdsSettingsBrokenTest : public AdsSettingsTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(AdsSettingsBrokenTest, ABrokenValueIsNamedWithItsRecordAndField) {
    json document = ShippedJson();
    const json::json_pointer where(GetParam().pointer);
    // Removal goes through the parent: "/primary/Android_RW_Key" erases the key "Android_RW_Key"
    // from the record at "/primary". Assignment creates a member that is not there, which is how
    // "/secondary/extra" adds an unknown field.
    if (GetParam().value.is_null())
        document[where.parent_pointer()].erase(where.back());
    else
        document[where] = GetParam().value;
    // The whole message is compared, so any extra text, such as a second complaint or the rejected
    // value, would fail the case.
    EXPECT_EQ(problem(write(document.dump())), std::string("ads.json: ") + GetParam().message);
}

// One character over the limit of 100 that the TooLongId case expects to see named.
const std::string kTooLong(101, 'a');

// Numbers sit on or just past their limits: 0 where the value must be above 0, and 86401 against a
// day of 86400 seconds. The two interstitial cases copy the shipped interstitial ids into the
// rewarded fields, so their texts must be changed along with ads.json or the two ids would no
// longer clash.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsSettingsBrokenTest,
    testing::Values(
        BrokenCase{"MissingId", "/primary/Android_RW_Key", nullptr, "primary.Android_RW_Key: is missing"},
        BrokenCase{"UnknownField", "/secondary/extra", "x", "secondary.extra: is not a field of this record"},
        BrokenCase{"UnknownAdsType", "/currentAdsType", "BOTH",
                   "currentAdsType: must be one of \"PRIMARY\", \"SECONDARY\", \"MEDIATION\""},
        BrokenCase{"AndroidRewardedUnitIsTheInterstitial", "/secondary/androidSecondaryRWAdUnitId",
                   "local-secondary-interstitial-android",
                   "secondary.androidSecondaryRWAdUnitId: must differ from androidSecondaryAdUnitId"},
        BrokenCase{"PhoneRewardedUnitIsTheInterstitial", "/secondary/iOSSecondaryRWAdUnitId",
                   "local-secondary-interstitial-ios",
                   "secondary.iOSSecondaryRWAdUnitId: must differ from iOsSecondaryAdUnitId"},
        BrokenCase{"IdWithABlank", "/primary/Android_AppID", "local app",
                   "primary.Android_AppID: may hold only letters, digits and . _ : / ~ -"},
        BrokenCase{"IdWithALineBreak", "/secondary/androidSecondaryGameId", "game\n[error] forged",
                   "secondary.androidSecondaryGameId: may hold only letters, digits and . _ : / ~ -"},
        BrokenCase{"EmptyId", "/primary/appOpenUnitId", "",
                   "primary.appOpenUnitId: must be 1 to 100 characters"},
        BrokenCase{"TooLongId", "/analytics/userId", kTooLong,
                   "analytics.userId: must be 1 to 100 characters"},
        BrokenCase{"IdNotAText", "/primary/IOS_RW_Key", 7, "primary.IOS_RW_Key: must be a text"},
        BrokenCase{"TestModeNotAFlag", "/secondary/testMode", "yes",
                   "secondary.testMode: must be true or false"},
        BrokenCase{"NoRetryDelay", "/loadRetrySeconds", 0, "loadRetrySeconds: must be above 0"},
        BrokenCase{"RetryLongerThanADay", "/loadRetrySeconds", 86401,
                   "loadRetrySeconds: must be at most a day (86400 seconds)"},
        BrokenCase{"NegativeShow", "/localNetwork/showSeconds", -1,
                   "localNetwork.showSeconds: must not be negative"},
        BrokenCase{"NoCountdown", "/localNetwork/screenSeconds", 0,
                   "localNetwork.screenSeconds: must be above 0"},
        BrokenCase{"UnknownShow", "/localNetwork/show", "watched",
                   "localNetwork.show: must be one of \"completed\", \"skipped\", \"failed\", \"player\""},
        BrokenCase{"UnknownFill", "/localNetwork/fill", "sometimes",
                   "localNetwork.fill: must be one of \"always\", \"never\""},
        BrokenCase{"RecordNotAnObject", "/analytics", json::array(), "analytics: must be an object"}),
    CaseName());

TEST_F(AdsSettingsTest, AFileThatIsNotJsonOrNotThereIsNamed) {
    // The two messages carry different file names, which shows that the prefix follows the path
    // given to Load and is not fixed text.
    EXPECT_EQ(problem(write("{ not json")), "ads.json: is not valid JSON");
    EXPECT_EQ(problem(dir / "absent.json"), "absent.json: cannot be read");
}

} // namespace
