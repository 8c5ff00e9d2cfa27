#pragma once

#include "ads/AdsSettings.h"

#include <string_view>

namespace lt {
class Entity;
class Scene;
} // namespace lt

class AdsControl;
class AnalyticsManager;
class LocalAnalytics;
class LocalPrimaryAds;
class LocalSecondaryAds;
class RewardReceiver;
class TestAdScreen;

// The ads entity as this game ships: the local ad networks and analytics network, the ad
// controller and the analytics manager, wired from the settings; the app-open manager is
// bound to the primary network and the scene's clock. The entity lives for the whole run.
class LocalAds {
public:
    static LocalAds Create(lt::Scene& scene, const AdsSettings& settings, RewardReceiver& rewardReceiver);

    // Fill ("always", "never") and show outcome ("completed", "skipped", "failed", "player") of both ad
    // networks, as a play script gives them; false, changing nothing, on an unknown word.
    bool SetBehaviour(std::string_view fill, std::string_view show);
    // The screen both networks play their ads on while their show outcome is "player".
    void PlayOn(TestAdScreen& screen);
    // From now on the person at the machine answers every ad on that screen ("player").
    void AnswerOnScreen();

    lt::Entity& entity;
    LocalPrimaryAds& primary;
    LocalSecondaryAds& secondary;
    LocalAnalytics& analyticsNetwork;
    AdsControl& adsControl;
    AnalyticsManager& analytics;
};
