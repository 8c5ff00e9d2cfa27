#pragma once

#include "ads/ADS_TYPE.h"
#include "ads/LocalAdBehaviour.h"

#include <filesystem>
#include <string>

// The ads' and analytics' settings, from "ads/ads.json" under the assets: which network serves
// ads, the ids of apps, games and ad units on each platform, the analytics user settings and how
// the local networks answer. Ids are those of our local networks, not of any real account.
struct AdsSettings {
    ADS_TYPE currentAdsType = ADS_TYPE::MEDIATION;
    float loadRetrySeconds = 30; // game seconds before a load that failed is asked for again

    // The primary network.
    std::string Android_AppID, IOS_AppID;
    std::string Android_Banner_Key, IOS_Banner_Key;
    std::string Android_Interestital_Key, IOS_Interestital_Key;
    std::string Android_RW_Key, IOS_RW_Key;
    std::string rewardedInterstitialUnitId;
    std::string appOpenUnitId;

    // The secondary network.
    bool testMode = false;
    std::string androidSecondaryGameId, iOSSecondaryGameId;
    std::string androidSecondaryAdUnitId, iOsSecondaryAdUnitId;
    std::string androidSecondaryRWAdUnitId, iOSSecondaryRWAdUnitId;

    // Analytics: one fixed user id for every installation, so it identifies no one.
    std::string analyticsUserId;

    LocalAdBehaviour localNetwork;

    // Throws ContentError naming the file, the record and the field that breaks a rule.
    static AdsSettings Load(const std::filesystem::path& file);
};
