#pragma once

namespace lt {
class Preferences;
}

// For the crash test: with LONETURRET_KILL_AFTER_COMMITS=N in the environment the process
// kills itself (SIGKILL, no clean-up) right after the store's N-th committed transaction.
// Without the variable nothing is installed.
void InstallCommitKillSwitch(lt::Preferences& prefs);
