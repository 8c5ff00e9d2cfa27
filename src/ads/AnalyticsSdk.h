#pragma once

#include <functional>
#include <string_view>

// What the game asks of the analytics network. The dependency check completes when it
// completes, possibly on another thread; every other call is safe from any thread.
class AnalyticsSdk {
public:
    enum class DEPENDENCY_STATUS { AVAILABLE, MISSING, OUT_OF_DATE, DISABLED, UNKNOWN_ERROR };

    // The network's own user property for how the player signed up.
    static constexpr std::string_view SIGN_UP_METHOD = "sign_up_method";

    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DEPENDENCY_STATUS)> continuation) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view name) = 0;

    static const char* StatusName(DEPENDENCY_STATUS status);
};
