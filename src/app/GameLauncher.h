#pragma once

#include "app/LaunchOptions.h"

// Starts the game as the launch options say: in a window, or headless for a number of
// frames (with screenshots of chosen frames). Returns the process exit code: 2 when the
// content data is broken, 1 when no window can be opened.
int RunGame(const LaunchOptions& options);
