/*
 * Runs the cycle of one app-open ad: LoadAd requests it, the loaded event moves it from loading_
 * to ad, and closing it or failing to show it drops it and requests the next. Bind must come
 * before the other calls, which use the network and clock without checking them. An id of 0 means
 * no ad.
 */
#include "ads/AppOpenAdManager.h"

#include "platform/base/Log.h"
#include "platform/services/UtcClock.h"

#include <string>

namespace {
constexpr double kSecondsPerHour = 3600.0;
} // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    thread_local AppOpenAdManager one;
    return one;
}

void AppOpenAdManager::Bind(PrimaryAdSdk& network, const lt::UtcClock& utcClock, std::string unitId) {
    ads = &network;
    clock = &utcClock;
    AD_UNIT_ID = std::move(unitId);
    // Ids belong to the network that gave them, so none is carried over to the new one.
    ad = 0;
    loading_ = 0;
    isShowingAd = false;
    loadTime = 0;
}

bool AppOpenAdManager::IsAdAvailable() const {
    // Loaded at second 1000, the ad is available at 15399 (just under 4 hours) but no longer at
    // 15400, where 14400 / 3600 is exactly 4.
    return ad != 0 && (Now() - loadTime) / kSecondsPerHour < VALID_HOURS;
}

// A load asked for while another is under way replaces it.
void AppOpenAdManager::LoadAd() {
    if (loading_) ads->Destroy(loading_);
    // The id is stored before Load is called, because the loaded and failedToLoad handlers find
    // their ad through loading_.
    loading_ = ads->Create(PrimaryAdSdk::FORMAT::APP_OPEN, AD_UNIT_ID, AppOpenAdEvents());
    ads->Load(loading_, PrimaryAdSdk::AdRequest{});
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // An expired ad is neither shown nor replaced here; a new one takes a call to LoadAd.
    if (!IsAdAvailable() || isShowingAd) return;
    ads->Show(ad);
}

// These touch only this manager and the log, so they may run wherever the network calls them.
PrimaryAdSdk::AdEvents AppOpenAdManager::AppOpenAdEvents() {
    PrimaryAdSdk::AdEvents events;
    events.loaded = [this] {
        // Releases the previous ad before its id is overwritten and lost.
        DropAd();
        ad = loading_;
        loading_ = 0;
        loadTime = Now();
        lt::Log::info("App open ad loaded");
    };
    // Leaves any ad loaded earlier in place and does not try again by itself.
    events.failedToLoad = [this](const PrimaryAdSdk::AdError& error) {
        ads->Destroy(loading_);
        loading_ = 0;
        lt::Log::warning("Failed to load the ad. (reason: " + error.message + ")");
    };
    events.closed = [this] {
        lt::Log::info("Closed app open ad");
        // The used ad goes and the flag clears before the next request, so the new ad starts from
        // a clean state.
        DropAd();
        isShowingAd = false;
        LoadAd();
    };
    events.failedToShow = [this](const PrimaryAdSdk::AdError& error) {
        lt::Log::warning("Failed to present the ad (reason: " + error.message + ")");
        DropAd();
        isShowingAd = false;
        LoadAd();
    };
    events.opening = [this] {
        lt::Log::info("Displayed app open ad");
        isShowingAd = true;
    };
    events.impression = [] { lt::Log::info("Recorded ad impression"); };
    events.paid = [](const PrimaryAdSdk::AdValue& value) {
        lt::Log::info("Received paid event. (currency: " + value.currencyCode +
                      ", value: " + std::to_string(value.valueMicros) + ")");
    };
    return events;
}

void AppOpenAdManager::DropAd() {
    if (ad) ads->Destroy(ad);
    ad = 0;
}

double AppOpenAdManager::Now() const {
    return clock->nowSeconds();
}
