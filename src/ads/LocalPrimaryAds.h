#pragma once

#include "ads/LocalAdNetwork.h"
#include "ads/PrimaryAdSdk.h"

#include <map>

// The primary ad network as it runs on this machine: ads are filled, shown and closed by the
// behaviour set on it, over game time, or on the test-ad screen as the person answers. A
// completed rewarded format reports its reward just before it closes; a skipped one only
// closes; a failed one fails to show.
class LocalPrimaryAds : public lt::Cloneable<LocalPrimaryAds, LocalAdNetwork>, public PrimaryAdSdk {
public:
    bool initialised = false;
    bool pauseAppWhileAdShown = false;

    void Initialize(std::function<void()> completion) override;
    void SetPauseAppWhileAdShown(bool pause) override { pauseAppWhileAdShown = pause; }
    AdId Create(FORMAT format, const std::string& unitId, AdEvents events) override;
    AdId CreateBanner(const std::string& unitId, BANNER_SIZE size, BANNER_POSITION position,
                      AdEvents events) override;
    void Load(AdId ad, const AdRequest& request) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Hide(AdId ad) override;
    void Destroy(AdId ad) override;

    // For tests and dumps.
    size_t AdCount() const { return ads_.size(); }
    bool IsVisible(AdId ad) const; // a banner on screen
    const std::vector<std::string>* Keywords(AdId ad) const;

private:
    enum class STATE { EMPTY, LOADING, LOADED, SHOWING, SPENT };
    struct Ad {
        FORMAT format = FORMAT::INTERSTITIAL;
        std::string unitId;
        AdEvents events;
        STATE state = STATE::EMPTY;
        bool visible = false;
        std::vector<std::string> keywords;
    };

    Ad* Find(AdId ad);
    const Ad* Find(AdId ad) const;
    void FinishLoad(AdId ad);
    // onScreen: the ad plays on the test-ad screen and closes when the person closes it.
    void Open(AdId ad, bool onScreen);
    void Close(AdId ad, bool completed);
    // Raises one event of an ad that still exists; the handler may destroy the ad.
    template <class Event, class... Args> void Raise(AdId ad, Event AdEvents::*event, const Args&... args);

    std::map<AdId, Ad> ads_;
    AdId nextId_ = 1;
};
