#pragma once

#include "ads/ADS_TYPE.h"
#include "ads/AdsSettings.h"
#include "ads/MainLoopQueue.h"
#include "ads/PrimaryAdSdk.h"
#include "ads/SecondaryAdSdk.h"
#include "game/AdControl.h"
#include "game/REWARD_TYPE.h"
#include "game/SavedProgress.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <optional>
#include <string>

namespace lt {
class Preferences;
}

// The one ad controller. It starts both ad networks, keeps a rewarded ad and an interstitial
// loaded, shows a rewarded ad when a screen asks and, once it has been watched to the end, pays
// the reward that was asked for (the reward dispatch); it shows an interstitial on every second
// result screen. Every network callback is handed to the main loop before it touches anything.
class AdsControl : public lt::BehaviourOf<AdsControl>,
                   public AdControl,
                   public SecondaryAdSdk::InitializationListener,
                   public SecondaryAdSdk::LoadListener,
                   public SecondaryAdSdk::ShowListener {
public:
    using REWARD_TYPE = ::REWARD_TYPE;
    using ADS_TYPE = ::ADS_TYPE;
    using AdId = PrimaryAdSdk::AdId;

    static constexpr std::string_view SHOW_ADS_KEY = SavedProgress::Key::ShowAds; // the interstitial counter
    static constexpr std::string_view REMOVE_ADS_KEY = SavedProgress::Key::RemoveAds; // ads off (1) or on (0)

    static constinit thread_local AdsControl* instance;

    AdsSettings settings; // content data: ids, test mode, retry delay

    AdId bannerView = 0;
    AdId interstitialAd = 0;
    AdId rewardedAd = 0;
    AdId rewardedInterstitialAd = 0;

    // Raised on the primary network's ad events, on the main loop.
    lt::UiEvent<> OnAdLoadedEvent;
    lt::UiEvent<> OnAdFailedToLoadEvent;
    lt::UiEvent<> OnAdOpeningEvent;
    lt::UiEvent<> OnAdFailedToShowEvent;
    lt::UiEvent<> OnUserEarnedRewardEvent;
    lt::UiEvent<> OnAdClosedEvent;

    std::string adSecondaryUnitId;
    std::string adSecondaryRWUnitId;
    std::string secondaryGameId;
    REWARD_TYPE currentRWType = REWARD_TYPE::GEMS_REWARD;
    ADS_TYPE currentAdsType = ADS_TYPE::MEDIATION; // content data

    // Content data: the networks, and the screens' side of the reward dispatch (the view holder).
    PrimaryAdSdk* primaryAds = nullptr;
    SecondaryAdSdk* secondaryAds = nullptr;
    RewardReceiver* rewardReceiver = nullptr;

    AdsControl() = default;
    AdsControl(const AdsControl&) = default;
    // A scene freed without its hooks still leaves no stale instance behind.
    ~AdsControl() override;

    // Asked for by the screens. One ad at a time: a request while an ad is on screen is dropped,
    // so a second tap cannot pay twice.
    void ShowRewardedAd(REWARD_TYPE _type) override;
    void ShowInterstital() override;

    // Offered to controls; the game's own flow does not call them.
    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    bool IsRewardedVideoAvailable() const;
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    // Switches interstitials and banners off (or on again); rewarded ads stay, the player asks for them.
    void RemoveAds(bool remove);
    bool CanShowAds() const;
    bool AdOnScreen() const { return adOnScreen_; }

    // The secondary network.
    void InitializeSecondaryAds();
    void LoadSecondaryAd();
    void LoadSecondaryRWAd();
    void ShowSecondaryAd();
    void ShowSecondaryRWAd();
    void OnInitializationComplete() override;
    void OnInitializationFailed(SecondaryAdSdk::INIT_ERROR error, const std::string& message) override;
    void OnSecondaryAdsAdLoaded(const std::string& adUnitId) override;
    void OnSecondaryAdsFailedToLoad(const std::string& _adUnitId, SecondaryAdSdk::LOAD_ERROR error,
                                    const std::string& message) override;
    void OnSecondaryAdsShowFailure(const std::string& _adUnitId, SecondaryAdSdk::SHOW_ERROR error,
                                   const std::string& message) override;
    void OnSecondaryAdsShowStart(const std::string&) override {}
    void OnSecondaryAdsShowClick(const std::string&) override {}
    void OnSecondaryAdsShowComplete(const std::string& adUnitId,
                                    SecondaryAdSdk::COMPLETION_STATE showCompletionState) override;

    // Hooks
    // At creation: takes the one instance, or removes this second copy's entity.
    void onCreate() override;
    // First frame: unit ids for the platform, then both networks are started.
    void onStart() override;
    // Every frame: runs what the networks' callbacks handed to the main loop.
    void onUpdate() override;
    // Removal: gives up the instance and the primary network's ads, with their callbacks into us.
    void onDestroy() override;

private:
    enum class AD_SLOT { PRIMARY_REWARDED, PRIMARY_INTERSTITIAL, SECONDARY_INTERSTITIAL, SECONDARY_REWARDED };
    static constexpr size_t SLOT_COUNT = 4;

    void HandleInitCompleteAction();
    PrimaryAdSdk::AdRequest CreateAdRequest() const;
    void RequestAndLoadRewardedAd();
    void ShowPrimaryRewardedAd();
    bool IsInterstitialAvailable() const;
    void RewardDispatch();
    void AdGone();
    void Load(AD_SLOT slot);
    void RetryLoad(AD_SLOT slot);
    lt::Routine RetryLoadIE(AD_SLOT slot);
    std::optional<AD_SLOT> SecondarySlot(const std::string& adUnitId) const;
    const std::string& ForPlatform(const std::string& android, const std::string& ios) const;
    bool OnIPhone() const;
    lt::Preferences& Prefs() const;

    // The events every full-screen ad shares; kind names it in the log.
    PrimaryAdSdk::AdEvents FullScreenAdEvents(const std::string& kind, AD_SLOT slot,
                                              void (AdsControl::*reload)());
    PrimaryAdSdk::AdEvents RewardedAdEvents();
    PrimaryAdSdk::AdEvents InterstitialAdEvents();
    PrimaryAdSdk::AdEvents BannerAdEvents();
    PrimaryAdSdk::AdEvents RewardedInterstitialAdEvents();
    // A network callback that hands its work, with copies of its arguments, to the main loop.
    template <class... Args, class Action> std::function<void(const Args&...)> OnMainLoop(Action action);

    MainLoopQueue mainLoop_;
    bool adOnScreen_ = false;
    std::array<bool, SLOT_COUNT> retryPending_{};
};
