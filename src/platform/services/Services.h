#pragma once

namespace lt {

class Preferences;
class Localization;
class Audio;
class Input;
class Haptics;
class ReviewPrompt;
class AppInfo;
class Random;
class SaveExchange;
class SaveKeeping;

// What the game asks of the platform beyond the scene. Every pointer is set: the
// headless backend fills it with silent stand-ins, so game code never tests for one.
struct Services {
    Preferences* prefs = nullptr;
    Localization* localization = nullptr;
    Audio* audio = nullptr;
    Input* input = nullptr;
    Haptics* haptics = nullptr;
    ReviewPrompt* review = nullptr;
    AppInfo* app = nullptr;
    Random* random = nullptr;
    SaveExchange* saves = nullptr;
    SaveKeeping* keeping = nullptr;
};

} // namespace lt
