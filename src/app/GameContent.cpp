/*
 * Loads the parts in the order written, which braces guarantee, so the first faulty file's
 * exception ends the load.
 */
#include "app/GameContent.h"

#include "battle/BattleLayoutReader.h"

GameContent GameContent::Load(const std::filesystem::path& assetsFolder) {
    return {assetsFolder, ContentLoader(assetsFolder / "config").Load(),
            BattleLayoutReader::ReadFile(assetsFolder / "scene" / "battle.json"),
            AdsSettings::Load(assetsFolder / "ads" / "ads.json")};
}
