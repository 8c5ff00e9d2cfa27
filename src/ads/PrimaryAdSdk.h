#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the game asks of the primary ad network: initialisation, ad requests, and ads of five
// formats, each created for a unit id, loaded, shown and destroyed, reporting its own events.
// Its callbacks may arrive on a thread of the network's own; they must not touch game state.
class PrimaryAdSdk {
public:
    enum class FORMAT { BANNER, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, APP_OPEN };
    enum class BANNER_SIZE { STANDARD };
    enum class BANNER_POSITION { TOP, BOTTOM };

    // An ad the network holds for us; 0 is no ad.
    using AdId = uint64_t;

    struct AdRequest {
        std::vector<std::string> keywords;
    };
    struct AdError {
        std::string message;
    };
    struct Reward {
        std::string type;
        double amount = 0;
    };
    struct AdValue {
        std::string currencyCode;
        int64_t valueMicros = 0;
    };
    // Each may be left empty. "opening" is the ad presented full screen, "closed" its dismissal.
    struct AdEvents {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const AdError&)> failedToShow;
        std::function<void()> closed;
        std::function<void(const Reward&)> earnedReward;
        std::function<void()> impression;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~PrimaryAdSdk() = default;

    virtual void Initialize(std::function<void()> completion) = 0;
    // On devices that ask for it, the game stops while an ad covers it.
    virtual void SetPauseAppWhileAdShown(bool pause) = 0;

    virtual AdId Create(FORMAT format, const std::string& unitId, AdEvents events) = 0;
    virtual AdId CreateBanner(const std::string& unitId, BANNER_SIZE size, BANNER_POSITION position,
                              AdEvents events) = 0;
    virtual void Load(AdId ad, const AdRequest& request) = 0;
    virtual bool IsLoaded(AdId ad) const = 0;
    // Full-screen formats open over the game; a banner becomes visible.
    virtual void Show(AdId ad) = 0;
    virtual void Hide(AdId ad) = 0; // banners only
    // The ad and its events are gone: nothing more is reported for it.
    virtual void Destroy(AdId ad) = 0;
};
