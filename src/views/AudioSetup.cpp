/*
 * Reads the audio content file into an AudioSetup and stops at the first problem with a
 * ContentError. Load reads the text and Parse does the checking, so text from elsewhere gets the
 * same checks. The table in Fields ties the JSON names to the members of AudioManager, and both
 * the sources and the soundList are resolved through it. The resulting member pointers are what
 * AudioManager::Configure later assigns through.
 */
#include "views/AudioSetup.h"

#include "game/ContentError.h"
#include "game/ContentJson.h"
#include "views/ContentFields.h"

#include <algorithm>

// A new source member needs a row here: without it Parse rejects its name and Configure never
// fills it. With the row, every content file must give that source. The table is built on the
// first call and shared afterwards.
const std::vector<std::pair<std::string, AudioManager::Source>>& AudioSetup::Fields() {
    static const std::vector<std::pair<std::string, AudioManager::Source>> fields = {
        {"turretShotSfx", &AudioManager::turretShotSfx},
        {"enemyDeathSfx", &AudioManager::enemyDeathSfx},
        {"enemyAppearSfx", &AudioManager::enemyAppearSfx},
        {"btnClickSfx", &AudioManager::btnClickSfx},
        {"upgradeSfx", &AudioManager::upgradeSfx},
        {"gameOverSfx", &AudioManager::gameOverSfx},
        {"goldRWSfx", &AudioManager::goldRWSfx},
        {"tickSfx", &AudioManager::tickSfx},
        {"rwPopupSfx", &AudioManager::rwPopupSfx},
        {"flyingCoinSfx", &AudioManager::flyingCoinSfx},
        {"swordAtkSfx", &AudioManager::swordAtkSfx},
        {"backgroundMusic", &AudioManager::backgroundMusic},
    };
    return fields;
}

namespace {

// An unknown name gives a null member pointer, which tests as false in the callers.
AudioManager::Source sourceNamed(const std::string& name) {
    for (const auto& [field, source] : AudioSetup::Fields())
        if (field == name) return source;
    return nullptr;
}

// Reads one entry of "sources". Only the clip has no default here; volume falls back to 1 and loop
// to false.
AudioSetup::SourceSetup readSource(const nlohmann::json& sources, const std::string& field,
                                   AudioManager::Source source, const std::string& fileName,
                                   const std::filesystem::path& soundFolder) {
    if (!sources.contains(field)) throw ContentError(fileName, "sources", field, "is missing");
    // The label names the source, so a message about a field tells which entry it belongs to.
    ContentFields fields(sources.at(field), fileName, "source \"" + field + "\"");
    AudioSetup::SourceSetup setup{field, source, fields.Name("clip"), fields.Fraction("volume", 1),
                                  fields.Flag("loop", false)};
    fields.RejectUnknown();
    // Clips are written without the extension: "btn_click" means btn_click.wav directly in the
    // sound folder.
    std::filesystem::path clipFile = soundFolder / (setup.clip + ".wav");
    // The slash test keeps clips to the folder's own level: "ui/click" is refused even if that
    // file exists.
    if (setup.clip.find('/') != std::string::npos || !std::filesystem::is_regular_file(clipFile))
        fields.Fail("clip", "\"" + setup.clip + "\" names no .wav file in " + soundFolder.string());
    return setup;
}

} // namespace

AudioSetup AudioSetup::Load(const std::filesystem::path& file, const std::filesystem::path& soundFolder) {
    const std::string name = file.filename().string();
    // Only the last part of the path goes into the error messages.
    return Parse(ReadContentText(file, name), name, soundFolder);
}

AudioSetup AudioSetup::Parse(const std::string& text, const std::string& fileName,
                             const std::filesystem::path& soundFolder) {
    nlohmann::json document = ParseContentJson(text, fileName);
    ContentFields fields(document, fileName, "");
    const nlohmann::json& sources = fields.At("sources");
    if (!sources.is_object()) fields.Fail("sources", "must be an object of sources by field name");
    // Unknown names are looked for before missing ones, so a misspelt "btnClikSfx" is reported
    // itself rather than as a missing "btnClickSfx".
    for (const auto& [name, value] : sources.items())
        if (!sourceNamed(name))
            throw ContentError(fileName, "sources", name, "is not a sound source of the holder");
    AudioSetup setup;
    // Walks the table, not the JSON, so each source is required and the result has the table's
    // order whatever the file's order.
    for (const auto& [field, source] : Fields())
        setup.sources.push_back(readSource(sources, field, source, fileName, soundFolder));
    const nlohmann::json& list = fields.At("soundList");
    if (!list.is_array()) fields.Fail("soundList", "must be a list of source names");
    for (const nlohmann::json& item : list) {
        // An item that is not a string becomes null too, so a number and an unknown name fail with
        // the same message.
        AudioManager::Source source = item.is_string() ? sourceNamed(item.get<std::string>()) : nullptr;
        if (!source) fields.Fail("soundList", "holds " + item.dump() + ", which names no sound source");
        // Equal member pointers mean the same source, so comparing them finds a repeated name.
        if (std::find(setup.soundList.begin(), setup.soundList.end(), source) != setup.soundList.end())
            fields.Fail("soundList", "names " + item.dump() + " twice");
        setup.soundList.push_back(source);
    }
    setup.playMusicAtStart = fields.Flag("playMusicAtStart", false);
    fields.RejectUnknown();
    return setup;
}
