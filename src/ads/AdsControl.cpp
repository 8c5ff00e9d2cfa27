/*
 * Loads and shows ads from two networks and pays out the rewards. A show request that finds
 * adOnScreen_ clear sets it and calls a network; the answer returns through mainLoop_, which
 * onUpdate drains, and there the flag is cleared, an earned reward is paid from currentRWType and
 * the spent ad is replaced. Failed loads of the slots in AD_SLOT go through RetryLoad, which waits
 * before loading again. onStart has to fill in the secondary unit ids before that network starts,
 * because its loads and callbacks are matched by them.
 */
#include "ads/AdsControl.h"

#include "game/GameManager.h"
#include "game/GameScreens.h"
#include "platform/base/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Preferences.h"

// Each thread has its own pointer, so a network's thread would read null here. The callbacks
// therefore reach the controller through the this they were given.
constinit thread_local AdsControl* AdsControl::instance = nullptr;

namespace {
using AdError = PrimaryAdSdk::AdError;
} // namespace

template <class... Args, class Action>
std::function<void(const Args&...)> AdsControl::OnMainLoop(Action action) {
    // The arguments are copied into the posted job because the network's references may be gone by
    // the time onUpdate runs it. The action is copied as well, so one handler can serve repeated
    // events.
    return [this, action](const Args&... args) { mainLoop_.Post([action, args...] { action(args...); }); };
}

// ---- Hooks

void AdsControl::onCreate() {
    // The first controller keeps the instance; a later copy removes its own entity and leaves the
    // pointer alone.
    if (instance && instance != this) {
        scene().destroy(&entity());
        return;
    }
    instance = this;
}

void AdsControl::onStart() {
    // A rejected copy must not start the networks a second time if its hook still runs.
    if (instance != this) return;
    // Set before InitializeSecondaryAds: OnInitializationComplete loads by these ids, and
    // SecondarySlot compares against them.
    adSecondaryUnitId = ForPlatform(settings.androidSecondaryAdUnitId, settings.iOsSecondaryAdUnitId);
    adSecondaryRWUnitId = ForPlatform(settings.androidSecondaryRWAdUnitId, settings.iOSSecondaryRWAdUnitId);
    if (OnIPhone()) primaryAds->SetPauseAppWhileAdShown(true);
    primaryAds->Initialize([this] { HandleInitCompleteAction(); });
    InitializeSecondaryAds();
}

void AdsControl::onUpdate() {
    mainLoop_.RunPosted();
}

AdsControl::~AdsControl() {
    if (instance == this) instance = nullptr;
}

void AdsControl::onDestroy() {
    // A rejected copy has no ads to give back and must not clear the live controller's pointer.
    if (instance != this) return;
    instance = nullptr;
    // An id of 0 means that no ad exists, here and in the tests before each show.
    for (const AdId ad : {bannerView, interstitialAd, rewardedAd, rewardedInterstitialAd})
        if (ad) primaryAds->Destroy(ad);
}

// ---- Start-up of the primary network

// May run on the network's own thread: it only logs and hands the rest to the main loop.
void AdsControl::HandleInitCompleteAction() {
    lt::Log::info("Initialization complete.");
    mainLoop_.Post([this] {
        RequestAndLoadRewardedAd();
        RequestAndLoadInterstitialAd();
    });
}

PrimaryAdSdk::AdRequest AdsControl::CreateAdRequest() const {
    return PrimaryAdSdk::AdRequest{{"game"}};
}

// ---- Rewarded ads

void AdsControl::RequestAndLoadRewardedAd() {
    // The old ad goes first, because its id is overwritten below and could not be destroyed
    // afterwards.
    if (rewardedAd) primaryAds->Destroy(rewardedAd);
    rewardedAd =
        primaryAds->Create(PrimaryAdSdk::FORMAT::REWARDED,
                           ForPlatform(settings.Android_RW_Key, settings.IOS_RW_Key), RewardedAdEvents());
    primaryAds->Load(rewardedAd, CreateAdRequest());
}

// An ad that closed or failed to show is spent, so a new one is asked for at once; a load that
// failed is asked for again after a while, so the ads come back when the network has some again.
PrimaryAdSdk::AdEvents AdsControl::FullScreenAdEvents(const std::string& kind, AD_SLOT slot,
                                                      void (AdsControl::*reload)()) {
    PrimaryAdSdk::AdEvents events;
    events.loaded = OnMainLoop<>([this] { OnAdLoadedEvent.invoke(); });
    // The two ways back differ: slot leads to the delayed retry used here, while reload is the
    // immediate request used once an ad has been shown or has failed to show.
    events.failedToLoad = OnMainLoop<AdError>([this, kind, slot](const AdError& error) {
        lt::Log::warning(kind + " failed to load: " + error.message);
        OnAdFailedToLoadEvent.invoke();
        RetryLoad(slot);
    });
    events.opening = OnMainLoop<>([this] { OnAdOpeningEvent.invoke(); });
    events.failedToShow = OnMainLoop<AdError>([this, kind, reload](const AdError& error) {
        lt::Log::warning(kind + " failed to show: " + error.message);
        AdGone();
        OnAdFailedToShowEvent.invoke();
        (this->*reload)();
    });
    // The reload comes before the event, so listeners already see the new ad's id. In failedToShow
    // the event comes first and they still see the spent one.
    events.closed = OnMainLoop<>([this, reload] {
        AdGone();
        (this->*reload)();
        OnAdClosedEvent.invoke();
    });
    return events;
}

PrimaryAdSdk::AdEvents AdsControl::RewardedAdEvents() {
    PrimaryAdSdk::AdEvents events =
        FullScreenAdEvents("Rewarded ad", AD_SLOT::PRIMARY_REWARDED, &AdsControl::RequestAndLoadRewardedAd);
    // The network's own reward value is ignored; what gets paid is the type stored by
    // ShowRewardedAd. The flag stays set here, since the ad is still up until its closed event.
    events.earnedReward = OnMainLoop<PrimaryAdSdk::Reward>([this](const PrimaryAdSdk::Reward&) {
        RewardDispatch();
        OnUserEarnedRewardEvent.invoke();
    });
    return events;
}

bool AdsControl::IsRewardedVideoAvailable() const {
    return rewardedAd && primaryAds->IsLoaded(rewardedAd);
}

void AdsControl::ShowRewardedAd(REWARD_TYPE _type) {
    // This test must come before the type is stored. If a GEMS_REWARD ad is showing and X2Speed is
    // asked for, the refused request must leave currentRWType alone, or the running ad would pay
    // the wrong reward.
    if (adOnScreen_) return;
    currentRWType = _type;
    switch (currentAdsType) {
    case ADS_TYPE::PRIMARY:
        // With no ad loaded the request ends here without setting adOnScreen_, so the player can
        // ask again at once.
        if (IsRewardedVideoAvailable()) ShowPrimaryRewardedAd();
        break;
    case ADS_TYPE::SECONDARY:
        ShowSecondaryRWAd();
        break;
    case ADS_TYPE::MEDIATION:
        // The fallback does not ask whether the secondary unit is ready; if it cannot show,
        // OnSecondaryAdsShowFailure clears the flag and loads it again.
        if (IsRewardedVideoAvailable())
            ShowPrimaryRewardedAd();
        else
            ShowSecondaryRWAd();
        break;
    }
}

void AdsControl::ShowPrimaryRewardedAd() {
    adOnScreen_ = true;
    primaryAds->Show(rewardedAd);
}

// The same for both networks. The double speed belongs to no screen: the controller sets it and
// the HUD's label follows.
void AdsControl::RewardDispatch() {
    // A speed reward needs a live GameManager with its uiManager; any other type needs
    // rewardReceiver to be set. The speed changes before the label is refreshed, so the label
    // shows the new value.
    if (currentRWType == REWARD_TYPE::X2Speed) {
        GameManager::instance->ChangeGameSpeed2X();
        GameManager::instance->uiManager->RefreshSpeedText();
        return;
    }
    rewardReceiver->OnRewardEarned(currentRWType);
}

void AdsControl::AdGone() {
    // Every path that sets adOnScreen_ relies on a later closed, failed or completed callback to
    // get here; until then further requests are dropped.
    adOnScreen_ = false;
}

// ---- Interstitials

// The counter alternates 0, 1, 0, 1 from a fresh install, so every second result screen shows one.
void AdsControl::ShowInterstital() {
    lt::Preferences& prefs = Prefs();
    const int n = prefs.getInt(SHOW_ADS_KEY);
    // From 0 the counter becomes 1 and nothing shows; the next call reads 1, stores 0 and goes on
    // to the checks below.
    if (n <= 0) {
        prefs.setInt(SHOW_ADS_KEY, n + 1);
        return;
    }
    // Reset before those checks, so a turn that is blocked by the network choice, the remove-ads
    // flag or another ad is used up, not saved for the next screen.
    prefs.setInt(SHOW_ADS_KEY, 0);
    // Only the secondary network serves result-screen interstitials; a player who removed ads sees none.
    if (currentAdsType != ADS_TYPE::SECONDARY || !CanShowAds() || adOnScreen_) return;
    ShowSecondaryAd();
}

void AdsControl::RequestAndLoadInterstitialAd() {
    DestroyInterstitialAd();
    interstitialAd =
        primaryAds->Create(PrimaryAdSdk::FORMAT::INTERSTITIAL,
                           ForPlatform(settings.Android_Interestital_Key, settings.IOS_Interestital_Key),
                           InterstitialAdEvents());
    primaryAds->Load(interstitialAd, CreateAdRequest());
}

PrimaryAdSdk::AdEvents AdsControl::InterstitialAdEvents() {
    return FullScreenAdEvents("Interstitial", AD_SLOT::PRIMARY_INTERSTITIAL,
                              &AdsControl::RequestAndLoadInterstitialAd);
}

bool AdsControl::IsInterstitialAvailable() const {
    return interstitialAd && primaryAds->IsLoaded(interstitialAd);
}

void AdsControl::ShowInterstitialAd() {
    // The remove-ads flag is tested at show time only; loading goes on regardless, so an ad can be
    // ready when the flag is cleared.
    if (!CanShowAds() || adOnScreen_ || !IsInterstitialAvailable()) return;
    adOnScreen_ = true;
    primaryAds->Show(interstitialAd);
}

void AdsControl::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    primaryAds->Destroy(interstitialAd);
    // Zeroed so that later tests do not take the destroyed ad for a live one.
    interstitialAd = 0;
}

// ---- Banner

void AdsControl::RequestBannerAd() {
    DestroyBannerAd();
    bannerView = primaryAds->CreateBanner(ForPlatform(settings.Android_Banner_Key, settings.IOS_Banner_Key),
                                          PrimaryAdSdk::BANNER_SIZE::STANDARD,
                                          PrimaryAdSdk::BANNER_POSITION::BOTTOM, BannerAdEvents());
    primaryAds->Load(bannerView, CreateAdRequest());
}

// A banner waits hidden once loaded until something shows it.
PrimaryAdSdk::AdEvents AdsControl::BannerAdEvents() {
    PrimaryAdSdk::AdEvents events;
    events.loaded = OnMainLoop<>([this] {
        OnAdLoadedEvent.invoke();
        HideBannerAd();
    });
    events.failedToLoad = OnMainLoop<AdError>([this](const AdError&) { OnAdFailedToLoadEvent.invoke(); });
    events.opening = OnMainLoop<>([this] { OnAdOpeningEvent.invoke(); });
    // No AdGone here: a banner never sets adOnScreen_, and clearing it would let a second
    // full-screen ad start over one still showing.
    events.closed = OnMainLoop<>([this] { OnAdClosedEvent.invoke(); });
    return events;
}

void AdsControl::ShowBannerAd() {
    if (bannerView && CanShowAds()) primaryAds->Show(bannerView);
}

void AdsControl::HideBannerAd() {
    if (bannerView) primaryAds->Hide(bannerView);
}

void AdsControl::DestroyBannerAd() {
    if (!bannerView) return;
    primaryAds->Destroy(bannerView);
    bannerView = 0;
}

// ---- Rewarded interstitial: offered to controls, it pays nothing of its own.

void AdsControl::RequestAndLoadRewardedInterstitialAd() {
    if (rewardedInterstitialAd) primaryAds->Destroy(rewardedInterstitialAd);
    rewardedInterstitialAd =
        primaryAds->Create(PrimaryAdSdk::FORMAT::REWARDED_INTERSTITIAL, settings.rewardedInterstitialUnitId,
                           RewardedInterstitialAdEvents());
    primaryAds->Load(rewardedInterstitialAd, CreateAdRequest());
}

PrimaryAdSdk::AdEvents AdsControl::RewardedInterstitialAdEvents() {
    // Unlike the other full-screen formats, this one is not loaded again. The id returns to 0 and
    // stays there until RequestAndLoadRewardedInterstitialAd is called.
    auto drop = [this] {
        primaryAds->Destroy(rewardedInterstitialAd);
        rewardedInterstitialAd = 0;
    };
    auto gone = [this, drop] {
        AdGone();
        drop();
    };
    PrimaryAdSdk::AdEvents events;
    // Only drops the ad. It was never on screen, and calling AdGone could clear the flag while a
    // different ad is showing.
    events.failedToLoad = OnMainLoop<AdError>([drop](const AdError&) { drop(); });
    events.failedToShow = OnMainLoop<AdError>([gone](const AdError&) { gone(); });
    events.closed = OnMainLoop<>(gone);
    return events;
}

void AdsControl::ShowRewardedInterstitialAd() {
    // CanShowAds is not consulted, since the remove-ads flag leaves the rewarded formats alone.
    if (adOnScreen_ || !rewardedInterstitialAd || !primaryAds->IsLoaded(rewardedInterstitialAd)) return;
    adOnScreen_ = true;
    primaryAds->Show(rewardedInterstitialAd);
}

// ---- Remove-ads flag

void AdsControl::RemoveAds(bool remove) {
    Prefs().setInt(REMOVE_ADS_KEY, remove ? 1 : 0);
    // Clearing the flag only permits ads again; a banner destroyed earlier has to be requested
    // anew.
    if (!remove) return;
    HideBannerAd();
    DestroyBannerAd();
}

bool AdsControl::CanShowAds() const {
    // A missing key counts as ads allowed, the same as a stored 0.
    return !Prefs().hasKey(REMOVE_ADS_KEY) || Prefs().getInt(REMOVE_ADS_KEY) == 0;
}

// ---- The secondary network

void AdsControl::InitializeSecondaryAds() {
    secondaryGameId = ForPlatform(settings.androidSecondaryGameId, settings.iOSSecondaryGameId);
    if (!secondaryAds->IsInitialized() && secondaryAds->IsSupported())
        secondaryAds->Initialize(secondaryGameId, settings.testMode, this);
}

void AdsControl::OnInitializationComplete() {
    mainLoop_.Post([this] {
        lt::Log::info("Secondary ads initialization complete.");
        LoadSecondaryAd();
        LoadSecondaryRWAd();
    });
}

void AdsControl::OnInitializationFailed(SecondaryAdSdk::INIT_ERROR error, const std::string& message) {
    mainLoop_.Post([error, message] {
        lt::Log::warning(std::string("Secondary ads initialization failed: ") +
                         SecondaryAdSdk::ErrorName(error) + " - " + message);
    });
}

void AdsControl::LoadSecondaryAd() {
    lt::Log::info("Loading Ad: " + adSecondaryUnitId);
    secondaryAds->Load(adSecondaryUnitId, this);
}

void AdsControl::LoadSecondaryRWAd() {
    lt::Log::info("Loading Ad: " + adSecondaryRWUnitId);
    secondaryAds->Load(adSecondaryRWUnitId, this);
}

void AdsControl::ShowSecondaryAd() {
    lt::Log::info("Showing Ad: " + adSecondaryUnitId);
    adOnScreen_ = true;
    secondaryAds->Show(adSecondaryUnitId, this);
}

void AdsControl::ShowSecondaryRWAd() {
    adOnScreen_ = true;
    secondaryAds->Show(adSecondaryRWUnitId, this);
}

void AdsControl::OnSecondaryAdsAdLoaded(const std::string& adUnitId) {
    mainLoop_.Post([adUnitId] { lt::Log::info("Ad Loaded: " + adUnitId); });
}

void AdsControl::OnSecondaryAdsFailedToLoad(const std::string& _adUnitId, SecondaryAdSdk::LOAD_ERROR error,
                                            const std::string& message) {
    mainLoop_.Post([this, _adUnitId, error, message] {
        lt::Log::warning("Error loading Ad Unit: " + _adUnitId + " - " + SecondaryAdSdk::ErrorName(error) +
                         " - " + message);
        // An id that matches neither unit gives no slot, so it is logged and not retried.
        if (const auto slot = SecondarySlot(_adUnitId)) RetryLoad(*slot);
    });
}

// A unit that failed to show is loaded again, so the next request finds one.
void AdsControl::OnSecondaryAdsShowFailure(const std::string& _adUnitId, SecondaryAdSdk::SHOW_ERROR error,
                                           const std::string& message) {
    mainLoop_.Post([this, _adUnitId, error, message] {
        lt::Log::warning("Error showing Ad Unit " + _adUnitId + ": " + SecondaryAdSdk::ErrorName(error) +
                         " - " + message);
        AdGone();
        // Loaded at once, without the retry delay. If this load fails too,
        // OnSecondaryAdsFailedToLoad takes over with the delayed retry, so failures do not spin in
        // a tight loop.
        if (const auto slot = SecondarySlot(_adUnitId)) Load(*slot);
    });
}

// Only a completed show pays; the unit is spent either way and loaded again.
void AdsControl::OnSecondaryAdsShowComplete(const std::string& adUnitId,
                                            SecondaryAdSdk::COMPLETION_STATE showCompletionState) {
    mainLoop_.Post([this, adUnitId, showCompletionState] {
        AdGone();
        const auto slot = SecondarySlot(adUnitId);
        // An empty slot compares unequal to any value, so an unknown unit pays nothing. A
        // completed interstitial pays nothing either, but is still loaded again below.
        if (slot == AD_SLOT::SECONDARY_REWARDED &&
            showCompletionState == SecondaryAdSdk::COMPLETION_STATE::COMPLETED)
            RewardDispatch();
        if (slot) Load(*slot);
    });
}

// ---- Loading again

void AdsControl::Load(AD_SLOT slot) {
    // Turns a slot back into its network's load call, so the retry and the secondary callbacks
    // need no knowledge of the format.
    switch (slot) {
    case AD_SLOT::PRIMARY_REWARDED:
        RequestAndLoadRewardedAd();
        break;
    case AD_SLOT::PRIMARY_INTERSTITIAL:
        RequestAndLoadInterstitialAd();
        break;
    case AD_SLOT::SECONDARY_INTERSTITIAL:
        LoadSecondaryAd();
        break;
    case AD_SLOT::SECONDARY_REWARDED:
        LoadSecondaryRWAd();
        break;
    }
}

// One retry waits per slot, so failures while it waits do not pile up further retries.
void AdsControl::RetryLoad(AD_SLOT slot) {
    // The slot's enum value is the index, so SLOT_COUNT has to grow along with AD_SLOT.
    bool& pending = retryPending_[static_cast<size_t>(slot)];
    if (pending) return;
    pending = true;
    startRoutine(RetryLoadIE(slot));
}

lt::Routine AdsControl::RetryLoadIE(AD_SLOT slot) {
    co_await wait(settings.loadRetrySeconds);
    // Cleared before the load, so that a failure of this very load can schedule the next retry.
    // Left set, it would make RetryLoad return early and the slot would stop retrying.
    retryPending_[static_cast<size_t>(slot)] = false;
    Load(slot);
}

std::optional<AdsControl::AD_SLOT> AdsControl::SecondarySlot(const std::string& adUnitId) const {
    // The rewarded unit is tested first, so if both settings held the same id, its callbacks would
    // count as rewarded.
    if (adUnitId == adSecondaryRWUnitId) return AD_SLOT::SECONDARY_REWARDED;
    if (adUnitId == adSecondaryUnitId) return AD_SLOT::SECONDARY_INTERSTITIAL;
    return std::nullopt;
}

// ---- Platform

const std::string& AdsControl::ForPlatform(const std::string& android, const std::string& ios) const {
    // Every platform other than the iPhone gets the Android value. The result refers to one of the
    // arguments, so pass strings that outlive its use, as the settings members do.
    return OnIPhone() ? ios : android;
}

bool AdsControl::OnIPhone() const {
    return scene().services().app->platform() == lt::RuntimePlatform::IPhone;
}

lt::Preferences& AdsControl::Prefs() const {
    return *scene().services().prefs;
}
