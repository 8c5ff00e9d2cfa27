#pragma once

#include "tools/synth/SoundBuffer.h"

#include <string>
#include <vector>

namespace synth {

// One sound of the game: the file name it is stored under (without ".wav") and how it is made.
struct SoundRecipe {
    std::string name;
    SoundBuffer (*render)();
};

// Every sound the audio holder plays, the music last.
const std::vector<SoundRecipe>& SoundCatalogue();

// Renders every sound of the catalogue into outFolder as <name>.wav, creating the folder if needed.
// Returns false, after logging which file failed, when a file cannot be written.
bool RenderAllSounds(const std::string& outFolder);

} // namespace synth
