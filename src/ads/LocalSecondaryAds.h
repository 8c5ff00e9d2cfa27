#pragma once

#include "ads/LocalAdNetwork.h"
#include "ads/SecondaryAdSdk.h"

#include <map>
#include <set>

// The secondary ad network as it runs on this machine: units load and show by the behaviour
// set on it, over game time, or on the test-ad screen as the person answers. A unit is spent
// by its show, whatever the outcome, and must be loaded again.
class LocalSecondaryAds : public lt::Cloneable<LocalSecondaryAds, LocalAdNetwork>, public SecondaryAdSdk {
public:
    bool supported = true;
    bool failInitialisation = false; // the initialisation reports INTERNAL_ERROR
    std::string gameId;
    bool testMode = false;
    std::set<std::string> rewardedUnits; // the units the test-ad screen shows as rewarded

    bool IsInitialized() const override { return initialised_; }
    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) override;
    void Load(const std::string& adUnitId, LoadListener* listener) override;
    void Show(const std::string& adUnitId, ShowListener* listener) override;

    // For tests and dumps: a unit loaded and not yet spent.
    bool IsReady(const std::string& adUnitId) const;

private:
    void FinishLoad(const std::string& adUnitId, LoadListener* listener);
    void StartShow(const std::string& adUnitId, ShowListener* listener);

    bool initialised_ = false;
    std::map<std::string, bool> ready_; // by unit id
};
