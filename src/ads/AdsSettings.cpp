/*
 * Reads the ads settings from a JSON file and checks every value before it is stored. Load parses
 * the document, then wraps the top object and each nested record in a Reader, whose constructor
 * checks the set of fields before a value is taken. The Read functions pull typed values through
 * that Reader into one shared AdsSettings. The first broken rule throws ContentError, so a caller
 * gets complete settings or none.
 */
#include "ads/AdsSettings.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace {
using nlohmann::json;

// Inclusive limit in bytes; Id also puts it in its error message.
constexpr size_t kLongestId = 100;
constexpr double kLongestWait = 86400; // a day: anything longer is a typo, not a wait

// Reads one record of the file, naming the record in every message.
class Reader {
public:
    // The list is both the required and the allowed fields, so the record must hold exactly these.
    // With {"userId"}, an empty object fails as missing userId, and an object with userId and x
    // fails on x.
    Reader(std::string file, std::string record, const json& object,
           std::initializer_list<const char*> fields)
        : file_(std::move(file)), record_(std::move(record)), object_(object) {
        // Comes first so that a list or a number is reported as the wrong kind of value, not as a
        // record missing its first field.
        Require(object_.is_object(), "", "must be an object");
        for (const char* field : fields)
            Require(object_.contains(field), field, "is missing");
        // Catches misspelled or leftover fields, which would otherwise be ignored silently.
        for (const auto& [key, value] : object_.items()) {
            bool known = false;
            for (const char* field : fields)
                known = known || key == field;
            Require(known, key, "is not a field of this record");
        }
    }

    // The field must be in the constructor's list; for another name the JSON library throws its
    // own exception instead of ContentError.
    const json& At(const char* field) const { return object_.at(field); }

    // Ids go to the networks and into the log, so they keep to the characters ids are made of.
    std::string Id(const char* field) const {
        const std::string text = Text(field);
        Require(!text.empty() && text.size() <= kLongestId, field,
                "must be 1 to " + std::to_string(kLongestId) + " characters");
        // The cast matters because isalnum is undefined for negative values, which bytes above 127
        // have where char is signed. "ab-1/x" passes; "ab 1" fails at the space.
        for (const char c : text)
            Require(std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string_view("._:/~-").find(c) != std::string_view::npos,
                    field, "may hold only letters, digits and . _ : / ~ -");
        return text;
    }

    std::string Text(const char* field) const {
        // Without this check, get would throw the JSON library's type error, which names neither
        // file nor record.
        Require(At(field).is_string(), field, "must be a text");
        return At(field).get<std::string>();
    }

    bool Flag(const char* field) const {
        Require(At(field).is_boolean(), field, "must be true or false");
        return At(field).get<bool>();
    }

    float Seconds(const char* field, bool zeroAllowed) const {
        // Whole numbers and fractions both pass, so 30 and 30.5 are accepted.
        Require(At(field).is_number(), field, "must be a number");
        const double seconds = At(field).get<double>();
        // The limit is inclusive: 86400 passes, 86401 does not. A negative number gets past this
        // check and is refused by the next.
        Require(std::isfinite(seconds) && seconds <= kLongestWait, field,
                "must be at most a day (86400 seconds)");
        Require(zeroAllowed ? seconds >= 0 : seconds > 0, field,
                zeroAllowed ? "must not be negative" : "must be above 0");
        return static_cast<float>(seconds);
    }

    // Parse must return an optional. The allowed text only feeds the message, so it has to be kept
    // in step with the words parse accepts.
    template <class Parse> auto Word(const char* field, Parse parse, const char* allowed) const {
        const auto parsed = parse(Text(field));
        Require(parsed.has_value(), field, std::string("must be one of ") + allowed);
        return *parsed;
    }

    // Returns only when the rule holds, so code after a call can rely on it.
    void Require(bool holds, const std::string& field, const std::string& problem) const {
        if (!holds) throw ContentError(file_, record_, field, problem);
    }

private:
    std::string file_;
    std::string record_;
    // Not a copy: the JSON value must outlive the Reader.
    const json& object_;
};

// Matches exact upper-case words; "primary" gives nullopt, which Word turns into a ContentError.
std::optional<ADS_TYPE> ParseAdsType(std::string_view word) {
    if (word == "PRIMARY") return ADS_TYPE::PRIMARY;
    if (word == "SECONDARY") return ADS_TYPE::SECONDARY;
    if (word == "MEDIATION") return ADS_TYPE::MEDIATION;
    return std::nullopt;
}

void ReadPrimary(const Reader& r, AdsSettings& s) {
    s.Android_AppID = r.Id("Android_AppID");
    s.IOS_AppID = r.Id("IOS_AppID");
    s.Android_Banner_Key = r.Id("Android_Banner_Key");
    s.IOS_Banner_Key = r.Id("IOS_Banner_Key");
    s.Android_Interestital_Key = r.Id("Android_Interestital_Key");
    s.IOS_Interestital_Key = r.Id("IOS_Interestital_Key");
    s.Android_RW_Key = r.Id("Android_RW_Key");
    s.IOS_RW_Key = r.Id("IOS_RW_Key");
    s.rewardedInterstitialUnitId = r.Id("rewardedInterstitialUnitId");
    s.appOpenUnitId = r.Id("appOpenUnitId");
}

// A rewarded unit that shares an id with an interstitial would pay for every interstitial.
void ReadSecondary(const Reader& r, AdsSettings& s) {
    s.testMode = r.Flag("testMode");
    s.androidSecondaryGameId = r.Id("androidSecondaryGameId");
    s.iOSSecondaryGameId = r.Id("iOSSecondaryGameId");
    s.androidSecondaryAdUnitId = r.Id("androidSecondaryAdUnitId");
    s.iOsSecondaryAdUnitId = r.Id("iOsSecondaryAdUnitId");
    s.androidSecondaryRWAdUnitId = r.Id("androidSecondaryRWAdUnitId");
    s.iOSSecondaryRWAdUnitId = r.Id("iOSSecondaryRWAdUnitId");
    // Compared within one platform only, so an Android id may equal an iOS one.
    r.Require(s.androidSecondaryRWAdUnitId != s.androidSecondaryAdUnitId, "androidSecondaryRWAdUnitId",
              "must differ from androidSecondaryAdUnitId");
    r.Require(s.iOSSecondaryRWAdUnitId != s.iOsSecondaryAdUnitId, "iOSSecondaryRWAdUnitId",
              "must differ from iOsSecondaryAdUnitId");
}

void ReadAnalytics(const Reader& r, AdsSettings& s) {
    s.analyticsUserId = r.Id("userId");
}

void ReadLocalNetwork(const Reader& r, AdsSettings& s) {
    s.localNetwork.fill = r.Word("fill", LocalAdBehaviour::ParseFill, "\"always\", \"never\"");
    s.localNetwork.show =
        r.Word("show", LocalAdBehaviour::ParseShow, "\"completed\", \"skipped\", \"failed\", \"player\"");
    // An ad may take 0 seconds to show, but screenSeconds must be above 0.
    s.localNetwork.showSeconds = r.Seconds("showSeconds", true);
    s.localNetwork.screenSeconds = r.Seconds("screenSeconds", false);
}
} // namespace

AdsSettings AdsSettings::Load(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const json document = ReadContentJson(file, name);
    // The record name is empty for the top object. The nested Readers refer into document, which
    // lives until Load returns.
    const Reader top(
        name, "", document,
        {"currentAdsType", "loadRetrySeconds", "primary", "secondary", "analytics", "localNetwork"});
    AdsSettings settings;
    settings.currentAdsType =
        top.Word("currentAdsType", ParseAdsType, "\"PRIMARY\", \"SECONDARY\", \"MEDIATION\"");
    settings.loadRetrySeconds = top.Seconds("loadRetrySeconds", false);
    // A new field needs adding both to this list and to ReadPrimary: listed only here it is
    // demanded but never stored, read only there it is refused as unknown.
    ReadPrimary(Reader(name, "primary", top.At("primary"),
                       {"Android_AppID", "IOS_AppID", "Android_Banner_Key", "IOS_Banner_Key",
                        "Android_Interestital_Key", "IOS_Interestital_Key", "Android_RW_Key", "IOS_RW_Key",
                        "rewardedInterstitialUnitId", "appOpenUnitId"}),
                settings);
    ReadSecondary(
        Reader(name, "secondary", top.At("secondary"),
               {"testMode", "androidSecondaryGameId", "iOSSecondaryGameId", "androidSecondaryAdUnitId",
                "iOsSecondaryAdUnitId", "androidSecondaryRWAdUnitId", "iOSSecondaryRWAdUnitId"}),
        settings);
    ReadAnalytics(Reader(name, "analytics", top.At("analytics"), {"userId"}), settings);
    ReadLocalNetwork(Reader(name, "localNetwork", top.At("localNetwork"),
                            {"fill", "show", "showSeconds", "screenSeconds"}),
                     settings);
    return settings;
}
