/*
 * Checks the entity that carries the local ad and analytics networks: how the settings reach its
 * parts, how words switch both ad networks together, and what such a switch does to rewarded ads
 * during play. The settings, the entity, the reward receiver and the steps start, settle and watch
 * come from AdsFixture.
 */
#include "ads/LocalAds.h"

#include "ads/AdsControl.h"
#include "ads/AdsFixture.h"
#include "ads/AnalyticsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/LocalAnalytics.h"

#include <gtest/gtest.h>

namespace {

class LocalAdsTest : public AdsFixture {};

TEST_F(LocalAdsTest, TheEntityIsWiredFromTheSettings) {
    EXPECT_EQ(AdsControl::instance, &ads);
    EXPECT_EQ(AnalyticsManager::instance, &local.analytics);
    EXPECT_EQ(ads.primaryAds, &local.primary);
    EXPECT_EQ(ads.secondaryAds, &local.secondary);
    EXPECT_EQ(ads.currentAdsType, settings.currentAdsType);
    EXPECT_EQ(local.analytics.analytics, &local.analyticsNetwork);
    EXPECT_EQ(local.analytics.userId, settings.analyticsUserId);
    EXPECT_EQ(local.primary.behaviour.showSeconds, settings.localNetwork.showSeconds);
    EXPECT_EQ(local.secondary.behaviour.fill, settings.localNetwork.fill);
    EXPECT_EQ(AppOpenAdManager::Instance().ads, &local.primary);
    EXPECT_EQ(AppOpenAdManager::Instance().AD_UNIT_ID, settings.appOpenUnitId);
}

TEST_F(LocalAdsTest, SetBehaviourSetsBothNetworksOrNeither) {
    EXPECT_TRUE(local.SetBehaviour("never", "skipped"));
    // The casts give both pointers their common base type, which the braced list needs to have a
    // single element type.
    for (const LocalAdNetwork* network :
         {static_cast<LocalAdNetwork*>(&local.primary), static_cast<LocalAdNetwork*>(&local.secondary)}) {
        EXPECT_EQ(network->behaviour.fill, LocalAdBehaviour::FILL::NEVER);
        EXPECT_EQ(network->behaviour.show, LocalAdBehaviour::SHOW::SKIPPED);
    }
    // "always" is a good word but "maybe" is not, so fill stays at never on both networks; a
    // half-applied pair would show here.
    EXPECT_FALSE(local.SetBehaviour("always", "maybe"));
    EXPECT_EQ(local.primary.behaviour.fill, LocalAdBehaviour::FILL::NEVER);
    EXPECT_EQ(local.secondary.behaviour.fill, LocalAdBehaviour::FILL::NEVER);
}

// A play script switches the ads at any time: a withdrawn fill stops the next reward at once, and
// its return brings the held-back ads straight back.
TEST_F(LocalAdsTest, AScriptCanSwitchFillOffAndOnBetweenRequests) {
    start();
    settle();
    local.SetBehaviour("never", "completed");
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    watch();
    // Ads loaded before the switch are held back too, so the request earns nothing.
    EXPECT_TRUE(receiver.rewards.empty());
    local.SetBehaviour("always", "completed");
    ads.ShowRewardedAd(REWARD_TYPE::GEMS_REWARD);
    watch();
    // Exactly one reward: the request made without fill is not paid out later when fill returns.
    EXPECT_EQ(receiver.rewards, (std::vector<REWARD_TYPE>{REWARD_TYPE::GEMS_REWARD}));
}

} // namespace
