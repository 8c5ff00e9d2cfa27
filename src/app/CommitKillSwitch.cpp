/*
 * Counts commits inside the listener and raises SIGKILL at the chosen one, so no destructor or
 * exit handler gets to run.
 */
#include "app/CommitKillSwitch.h"

#include "platform/services/Preferences.h"

#include <csignal>
#include <cstdlib>
#include <string>

void InstallCommitKillSwitch(lt::Preferences& prefs) {
    const char* value = std::getenv("LONETURRET_KILL_AFTER_COMMITS");
    if (!value) return;
    char* end = nullptr;
    const unsigned long long limit = std::strtoull(value, &end, 10);
    // Only a whole positive number installs the listener: "5x" stops at the x, and "0" would never
    // match a count that starts at one.
    if (end == value || *end != '\0' || limit == 0) return;
    prefs.addCommitListener([limit, commits = 0ULL]() mutable {
        if (++commits == limit) std::raise(SIGKILL);
    });
}
