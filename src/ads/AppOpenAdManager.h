#pragma once

#include "ads/PrimaryAdSdk.h"

#include <string>

namespace lt {
class UtcClock;
}

// The app-open ad: one loaded ad kept for at most four hours, shown on request when none is on
// screen. Nothing in the game's flow loads or shows it; it is offered to controls.
class AppOpenAdManager {
public:
    // The network drops an app-open ad four hours after it was loaded.
    static constexpr double VALID_HOURS = 4.0;

    std::string AD_UNIT_ID; // setting
    PrimaryAdSdk::AdId ad = 0;
    bool isShowingAd = false;
    double loadTime = 0; // UTC time, in seconds, when `ad` was loaded

    // Content data: the network, and the clock the window counts on. The network's window is
    // wall-clock time, so hours spent with the game closed or paused age the ad too.
    PrimaryAdSdk* ads = nullptr;
    const lt::UtcClock* clock = nullptr;

    // The one manager, created on first use.
    static AppOpenAdManager& Instance();

    // Sets the content data and forgets any ad of a network bound before.
    void Bind(PrimaryAdSdk& network, const lt::UtcClock& utcClock, std::string unitId);

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();

private:
    double Now() const;
    void DropAd();
    PrimaryAdSdk::AdEvents AppOpenAdEvents();

    PrimaryAdSdk::AdId loading_ = 0; // the ad being loaded, until it is `ad`
};
