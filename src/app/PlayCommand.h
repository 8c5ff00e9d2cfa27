#pragma once

#include "app/LaunchOptions.h"

#include <string>

// The play command: starts the game headless as on a phone and runs a play script from a
// file, or from standard input for "-". Returns 0, or 2 for a bad script or broken content.
int RunPlay(const LaunchOptions& options, const std::string& scriptFile);
