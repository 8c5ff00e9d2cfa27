/*
 * Builds one entity that carries the ad networks, the analytics and their controllers, and hands
 * back references to them. Create passes each part the settings it needs and points the
 * controllers at the networks. The later calls change both networks together, so primary and
 * secondary ads answer alike.
 */
#include "ads/LocalAds.h"

#include "ads/AdsControl.h"
#include "ads/AnalyticsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/LocalAnalytics.h"
#include "ads/LocalPrimaryAds.h"
#include "ads/LocalSecondaryAds.h"
#include "platform/core/Scene.h"
#include "platform/services/UtcClock.h"

namespace {
// The networks come first on the entity, so what they answer in a frame reaches the
// controllers in the same frame.
template <class Network> Network& AddNetwork(lt::Entity& entity, const LocalAdBehaviour& behaviour) {
    Network& network = entity.addComponent<Network>();
    network.behaviour = behaviour;
    return network;
}
} // namespace

LocalAds LocalAds::Create(lt::Scene& scene, const AdsSettings& settings, RewardReceiver& rewardReceiver) {
    lt::Entity& entity = scene.createEntity("Ads");
    auto& primary = AddNetwork<LocalPrimaryAds>(entity, settings.localNetwork);
    auto& secondary = AddNetwork<LocalSecondaryAds>(entity, settings.localNetwork);
    // The network looks its units up here to choose the rewarded kind of test ad; both platforms'
    // ids are listed, so either matches.
    secondary.rewardedUnits = {settings.androidSecondaryRWAdUnitId, settings.iOSSecondaryRWAdUnitId};
    auto& analyticsNetwork = entity.addComponent<LocalAnalytics>();

    auto& adsControl = entity.addComponent<AdsControl>();
    adsControl.settings = settings;
    adsControl.currentAdsType = settings.currentAdsType;
    adsControl.primaryAds = &primary;
    adsControl.secondaryAds = &secondary;
    adsControl.rewardReceiver = &rewardReceiver;

    auto& analytics = entity.addComponent<AnalyticsManager>();
    analytics.userId = settings.analyticsUserId;
    analytics.analytics = &analyticsNetwork;

    // A second copy removes itself; the app-open ads stay with the network that stays.
    if (AdsControl::instance == &adsControl)
        AppOpenAdManager::Instance().Bind(primary, lt::UtcClock::system(), settings.appOpenUnitId);

    return LocalAds{entity, primary, secondary, analyticsNetwork, adsControl, analytics};
}

bool LocalAds::SetBehaviour(std::string_view fill, std::string_view show) {
    // Both networks parse the same words with the same functions, so a bad word stops at the
    // primary, and the secondary cannot refuse what the primary took.
    return primary.SetBehaviour(fill, show) && secondary.SetBehaviour(fill, show);
}

void LocalAds::PlayOn(TestAdScreen& screen) {
    primary.screen = &screen;
    secondary.screen = &screen;
}

void LocalAds::AnswerOnScreen() {
    // Fill stays as it was. Until PlayOn has given a screen, ads end by themselves as completed.
    primary.behaviour.show = LocalAdBehaviour::SHOW::PLAYER;
    secondary.behaviour.show = LocalAdBehaviour::SHOW::PLAYER;
}
