#pragma once

#include "ads/AdsControl.h"
#include "ads/AdsSettings.h"
#include "ads/LocalAds.h"
#include "ads/LocalPrimaryAds.h"
#include "ads/LocalSecondaryAds.h"
#include "game/AdControl.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// The screens' side of the reward dispatch, writing down every reward and the thread it came on.
class RecordingReceiver : public RewardReceiver {
public:
    std::vector<REWARD_TYPE> rewards;
    std::vector<std::thread::id> threads;

    void OnRewardEarned(REWARD_TYPE type) override {
        rewards.push_back(type);
        threads.push_back(std::this_thread::get_id());
    }
};

inline AdsSettings ShippedAdsSettings() {
    return AdsSettings::Load(std::filesystem::path(LT_ASSETS_DIR) / "ads" / "ads.json");
}

// The game scene of GameFixture with the ads entity as the game ships it, from the shipped
// settings, and a recording receiver for the rewards. A test may change the ad type or the
// networks' behaviour before start().
//
//   TEST_F(MyAdsTest, Something) { start(); settle(); ads.ShowRewardedAd(REWARD_TYPE::X4_COIN); ... }
class AdsFixture : public GameFixture {
protected:
    AdsFixture() : local(LocalAds::Create(scene, ShippedAdsSettings(), receiver)) {}

    // Frames enough for every answer of the networks to come back.
    void settle() { steps(10); }
    // Game seconds at the current speed, and the frames to settle after.
    void seconds(float s) {
        steps(static_cast<int>(std::ceil(s * 60.0f / scene.time().timeScale)));
        settle();
    }
    // Long enough for any ad on screen to close, with the reload after it.
    void watch() { seconds(local.primary.behaviour.showSeconds + 0.5f); }

    int requests(const LocalAdNetwork& network, const std::string& request) const {
        return static_cast<int>(std::count(network.requests.begin(), network.requests.end(), request));
    }
    int primaryRequests(const std::string& what, const std::string& unitId) const {
        return requests(local.primary, what + " " + unitId);
    }
    int secondaryRequests(const std::string& what, const std::string& unitId) const {
        return requests(local.secondary, what + " " + unitId);
    }

    RecordingReceiver receiver;
    LocalAds local;
    AdsControl& ads = local.adsControl;
    const AdsSettings& settings = ads.settings;
};
