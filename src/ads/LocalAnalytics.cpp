/*
 * Stands in for an analytics network inside the process: it stores the user settings and recent
 * events and writes them to the log. Dependency checks are queued by CheckAndFixDependencies and
 * answered from onUpdate, so never inside the call that asked. The stored state is guarded by
 * mutex_. Events count only once collection is on.
 */
#include "ads/LocalAnalytics.h"

#include "platform/base/Log.h"
#include "platform/base/RecentEntries.h"

#include <cctype>

LocalAnalytics::LocalAnalytics(const LocalAnalytics& other)
    : lt::BehaviourOf<LocalAnalytics>(other), AnalyticsSdk(other), dependencyStatus(other.dependencyStatus) {
    // Locks the source while its state is copied. Checks still waiting are not copied, so each is
    // answered by the network it was asked of.
    std::lock_guard lock(other.mutex_);
    collectionEnabled_ = other.collectionEnabled_;
    userId_ = other.userId_;
    userProperties_ = other.userProperties_;
    events_ = other.events_;
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DEPENDENCY_STATUS)> continuation) {
    std::lock_guard lock(mutex_);
    pendingChecks_.push_back(std::move(continuation));
}

void LocalAnalytics::onUpdate() {
    std::vector<std::function<void(DEPENDENCY_STATUS)>> answering;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue empties it, so each check is answered once; one asked for during
        // the answers waits for the next update.
        answering.swap(pendingChecks_);
    }
    // Runs without the lock, because a continuation may call SetUserId or another setter that
    // takes mutex_ itself.
    for (const auto& continuation : answering)
        continuation(dependencyStatus);
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
    lt::Log::info(enabled ? "Analytics collection on" : "Analytics collection off");
}

// The user settings are the same for every installation, so they name no one: they go to the
// log like the events, where a run can be checked for them.
void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    // Setting a property again replaces its earlier value.
    userProperties_[std::string(name)] = std::string(value);
    lt::Log::info("Analytics user property " + std::string(name) + ": " + std::string(value));
}

void LocalAnalytics::SetUserId(std::string_view userId) {
    std::lock_guard lock(mutex_);
    userId_ = std::string(userId);
    lt::Log::info("Analytics user id: " + std::string(userId));
}

void LocalAnalytics::LogEvent(std::string_view name) {
    // Checked before the collection switch, so a bad name is warned about even while collection is
    // off.
    if (!IsValidEventName(name)) {
        lt::Log::warning("Analytics event refused: a name is 1 to 40 letters, digits or '_', from a letter");
        return;
    }
    std::lock_guard lock(mutex_);
    // Events sent before collection is on are dropped silently, not kept for later.
    if (!collectionEnabled_) return;
    lt::appendRecent(events_, std::string(name));
    lt::Log::info("Analytics event: " + std::string(name));
}

// Names go into the log as they are, so only plain names pass.
bool LocalAnalytics::IsValidEventName(std::string_view name) {
    // The empty test must come first, as front() needs at least one character.
    if (name.empty() || name.size() > LONGEST_EVENT_NAME) return false;
    // "level_1" passes; "1_level" and "_level" are refused for their first character.
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

bool LocalAnalytics::CollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

std::string LocalAnalytics::UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::map<std::string, std::string> LocalAnalytics::UserProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

std::vector<std::string> LocalAnalytics::Events() const {
    // Returns a copy made under the lock, so the caller can go through it while new events arrive.
    std::lock_guard lock(mutex_);
    return events_;
}
