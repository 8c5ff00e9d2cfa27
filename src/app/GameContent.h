#pragma once

#include "ads/AdsSettings.h"
#include "battle/BattleLayout.h"
#include "game/ContentLoader.h"

#include <filesystem>

// Every content file the game needs before its scene can be built, loaded and checked.
struct GameContent {
    std::filesystem::path assetsFolder;
    ContentLoader::Content config;
    BattleLayout battleLayout;
    AdsSettings ads;

    // Throws ContentError naming the file, the record and the field of the first fault.
    static GameContent Load(const std::filesystem::path& assetsFolder);
};
