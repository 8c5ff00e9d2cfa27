#pragma once

#include "views/AudioManager.h"

#include <filesystem>
#include <string>
#include <vector>

// The audio holder's content data, read from a JSON file and checked:
//   { "sources": { "btnClickSfx": {"clip": "btn_click", "volume": 1, "loop": false}, ... },
//     "soundList": ["btnClickSfx", ...], "playMusicAtStart": true }
// Every source of the holder is given; a clip names a .wav file of the sound folder.
class AudioSetup {
public:
    struct SourceSetup {
        std::string field;
        AudioManager::Source source;
        std::string clip;
        float volume = 1;
        bool loop = false;
    };

    // Throws ContentError naming the file, the source and the field of the first problem.
    static AudioSetup Load(const std::filesystem::path& file, const std::filesystem::path& soundFolder);
    static AudioSetup Parse(const std::string& text, const std::string& fileName,
                            const std::filesystem::path& soundFolder);

    // Every source of the holder by field name, in field order.
    static const std::vector<std::pair<std::string, AudioManager::Source>>& Fields();

    std::vector<SourceSetup> sources;
    std::vector<AudioManager::Source> soundList;
    bool playMusicAtStart = false;
};
