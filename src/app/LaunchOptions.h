#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the game was asked to start, from the command line.
struct LaunchOptions {
    // The most frames a launch or a script line may ask for: a day of game time at 60 frames a second.
    static constexpr int64_t maxFrames = int64_t{60} * 60 * 60 * 24;

    std::string dataFolder;       // empty: the user's data folder
    std::string assetsFolder;     // the installed content data
    std::optional<uint64_t> seed; // none: a fresh seed for every launch
    std::string language;         // the system language to report; empty: ask the platform
    bool headless = false;
    int64_t frames = -1; // headless: run this many frames, then quit; -1: until quit
    bool debugKeys = false;
    bool adScreen = false;  // ads play on the test-ad screen for the player to answer (a window's way)
    std::string screenshot; // headless: where to write screenshots
    std::vector<int64_t> screenshotFrames;
    std::string record; // where to record the session's replay; empty: among the data folder's last runs
};
