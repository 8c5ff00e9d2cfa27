#pragma once

#include "platform/core/Behaviour.h"

#include <string>
#include <string_view>

class AnalyticsSdk;

// Connects the game to the analytics network: at start it has the network check its
// dependencies and, when they are there, switches collection on with the user settings. It
// reports events by name.
class AnalyticsManager : public lt::BehaviourOf<AnalyticsManager> {
public:
    static constinit thread_local AnalyticsManager* instance;

    // Every installation reports the same sign-up method.
    static constexpr std::string_view SIGN_UP_METHOD = "Google";

    // Setting: one fixed user id for every installation.
    std::string userId;
    AnalyticsSdk* analytics = nullptr; // content data

    AnalyticsManager() = default;
    AnalyticsManager(const AnalyticsManager&) = default;
    // A scene freed without its hooks still leaves no stale instance behind.
    ~AnalyticsManager() override;

    // Reports an event named `_log`, without parameters.
    void LogScreen(const std::string& _log);

    // At creation: takes the one instance, or removes this second copy's entity.
    void onCreate() override;
    // First frame: asks for the dependency check; its answer starts collection.
    void onStart() override;
    // Removal: gives up the instance.
    void onDestroy() override;

private:
    // Runs where the check's answer arrives: it holds copies of the settings and calls only
    // the network and the log.
    static void InitializeAnalytics(AnalyticsSdk& sdk, const std::string& userId);
};
