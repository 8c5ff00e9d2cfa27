/*
 * Turns a fixed table of named render functions into WAV files on disk. RenderAllSounds makes the
 * folder, then takes one recipe at a time: render to a buffer, encode in memory, write under the
 * recipe's name. The first failure ends the run and leaves the files already written in place.
 */
#include "tools/synth/SoundSynth.h"

#include "platform/base/Log.h"
#include "tools/synth/MusicLoop.h"
#include "tools/synth/SoundEffects.h"
#include "tools/synth/WavFile.h"

#include <filesystem>
#include <system_error>

namespace synth {

const std::vector<SoundRecipe>& SoundCatalogue() {
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference.
    static const std::vector<SoundRecipe> catalogue{
        {"turret_shot", RenderTurretShot},   {"enemy_death", RenderEnemyDeath},
        {"enemy_appear", RenderEnemyAppear}, {"btn_click", RenderBtnClick},
        {"upgrade", RenderUpgrade},          {"game_over", RenderGameOver},
        {"gold_reward", RenderGoldReward},   {"tick", RenderTick},
        {"reward_popup", RenderRewardPopup}, {"flying_coin", RenderFlyingCoin},
        {"sword_attack", RenderSwordAttack}, {"background_music", RenderBackgroundMusic},
    };
    return catalogue;
}

bool RenderAllSounds(const std::string& outFolder) {
    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    // A folder that already exists sets no error, so a new run can write over earlier output.
    if (error) {
        lt::Log::error("synth: cannot create folder " + outFolder + ": " + error.message());
        return false;
    }
    for (const SoundRecipe& recipe : SoundCatalogue()) {
        const std::string path = (std::filesystem::path(outFolder) / (recipe.name + ".wav")).string();
        if (!WavFile::Write(path, WavFile::Encode(recipe.render()))) {
            lt::Log::error("synth: cannot write " + path);
            return false;
        }
    }
    return true;
}

} // namespace synth
