#pragma once

#include "app/LaunchOptions.h"
#include "platform/headless/HeadlessPlatform.h"

#include <memory>

// The services every launch shares: the save in the data folder (or in memory when none
// can be had), the translations, the seeded random numbers and the input. The log goes to
// the data folder too. A window adds its own audio, haptics and review prompt over these.
std::unique_ptr<lt::HeadlessPlatform> MakeLaunchPlatform(const LaunchOptions& options);

// A data folder named on the command line must be there or be made, or the launch stops (exit 2)
// rather than play on a save kept nowhere; the reason is logged. Without one, true.
bool NamedDataFolderUsable(const LaunchOptions& options);
