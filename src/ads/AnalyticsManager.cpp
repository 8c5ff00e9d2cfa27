/*
 * Keeps one manager per thread and starts analytics through it. onCreate claims the instance,
 * onStart asks the network for its dependency check, and the answer either sets up collection or
 * logs an error.
 */
#include "ads/AnalyticsManager.h"

#include "ads/AnalyticsSdk.h"
#include "platform/base/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

constinit thread_local AnalyticsManager* AnalyticsManager::instance = nullptr;

void AnalyticsManager::onCreate() {
    // The later copy gives way, so pointers to the first manager stay good.
    if (instance && instance != this) {
        scene().destroy(&entity());
        return;
    }
    instance = this;
}

void AnalyticsManager::onStart() {
    if (instance != this) return;
    // The callback captures the network pointer and a copy of the id instead of this, so an answer
    // arriving after the manager is gone reads none of its members.
    analytics->CheckAndFixDependencies(
        [sdk = analytics, id = userId](AnalyticsSdk::DEPENDENCY_STATUS status) {
            if (status == AnalyticsSdk::DEPENDENCY_STATUS::AVAILABLE) {
                InitializeAnalytics(*sdk, id);
                return;
            }
            lt::Log::error(std::string("Could not resolve all analytics dependencies: ") +
                           AnalyticsSdk::StatusName(status));
        });
}

AnalyticsManager::~AnalyticsManager() {
    // A refused copy must not clear the instance that another manager holds.
    if (instance == this) instance = nullptr;
}

void AnalyticsManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AnalyticsManager::InitializeAnalytics(AnalyticsSdk& sdk, const std::string& userId) {
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetUserProperty(AnalyticsSdk::SIGN_UP_METHOD, SIGN_UP_METHOD);
    sdk.SetUserId(userId);
}

void AnalyticsManager::LogScreen(const std::string& _log) {
    analytics->LogEvent(_log);
}
