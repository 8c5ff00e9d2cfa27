#pragma once

#include "app/LaunchOptions.h"

#include <filesystem>

// How the kept play scripts are launched, recorded and compared: one seed, English, debug keys.
inline LaunchOptions KeptScriptOptions(const std::filesystem::path& data) {
    LaunchOptions options;
    options.assetsFolder = LT_ASSETS_DIR;
    options.dataFolder = data.string();
    options.seed = 7;
    options.language = "English";
    options.debugKeys = true;
    return options;
}
