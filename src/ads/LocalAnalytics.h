#pragma once

#include "ads/AnalyticsSdk.h"
#include "platform/core/Behaviour.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The analytics network as it runs on this machine: it keeps what it was told in memory and
// writes each event and user setting to the diagnostic log. Nothing leaves the machine. The dependency check
// answers in the stand-in's next frame with the status set on it.
class LocalAnalytics : public lt::BehaviourOf<LocalAnalytics>, public AnalyticsSdk {
public:
    // Longest event name the network takes; names are letters, digits and '_', from a letter.
    static constexpr size_t LONGEST_EVENT_NAME = 40;

    DEPENDENCY_STATUS dependencyStatus = DEPENDENCY_STATUS::AVAILABLE;

    LocalAnalytics() = default;
    // A copy takes the settings and what was recorded, with a lock and a check of its own.
    LocalAnalytics(const LocalAnalytics& other);

    void CheckAndFixDependencies(std::function<void(DEPENDENCY_STATUS)> continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void LogEvent(std::string_view name) override;

    // What was recorded (the newest lt::recentEntriesKept events). Collection is off until it is
    // switched on, so nothing is kept before.
    bool CollectionEnabled() const;
    std::string UserId() const;
    std::map<std::string, std::string> UserProperties() const;
    std::vector<std::string> Events() const;

    // Every frame: answers a dependency check asked for earlier.
    void onUpdate() override;

    static bool IsValidEventName(std::string_view name);

private:
    mutable std::mutex mutex_;
    bool collectionEnabled_ = false;
    std::string userId_;
    std::map<std::string, std::string> userProperties_;
    std::vector<std::string> events_;
    std::vector<std::function<void(DEPENDENCY_STATUS)>> pendingChecks_;
};
