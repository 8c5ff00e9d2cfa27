#pragma once

#include "ads/PrimaryAdSdk.h"

#include <string>

namespace lt {
struct GameTime;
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
    double loadTime = 0; // clock reading, in seconds, when `ad` was loaded

    // Content data: the network, and the clock the window counts on. The clock is the frames'
    // real time (the game clock without its speed-ups), so a faster game does not age the ad.
    PrimaryAdSdk* ads = nullptr;
    const lt::GameTime* clock = nullptr;

    // The one manager, created on first use.
    static AppOpenAdManager& Instance();

    // Sets the content data and forgets any ad of a network bound before.
    void Bind(PrimaryAdSdk& network, const lt::GameTime& gameClock, std::string unitId);

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();

private:
    double Now() const;
    void DropAd();
    PrimaryAdSdk::AdEvents AppOpenAdEvents();

    PrimaryAdSdk::AdId loading_ = 0; // the ad being loaded, until it is `ad`
};
