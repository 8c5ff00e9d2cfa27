/*
 * Tests the holder of the game's sound sources and the setup file it is configured from. A typical
 * case creates the holder, configures it with the shipped setup and steps one frame, in which the
 * saved settings are applied and the music starts. The holder registers itself in a static
 * instance, so each test relies on the previous scene having cleared it. The setup parser is
 * tested apart from any scene, with small broken texts and their exact error messages.
 */
#include "views/AudioManager.h"

#include "game/ContentError.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/CaseName.h"
#include "views/AudioSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::filesystem::path sounds = std::filesystem::path(LT_ASSETS_DIR) / "sounds";

class AudioManagerTest : public ::testing::Test {
protected:
    // The holder comes back without a setup; tests that read volumes or clips call Configure on it
    // first.
    AudioManager& make(const char* name) {
        auto& audio = scene.createEntity(name).addComponent<AudioManager>();
        return audio;
    }
    AudioSetup shipped() const {
        return AudioSetup::Load(std::filesystem::path(LT_ASSETS_DIR) / "layout" / "audio_manager.json",
                                sounds);
    }

    lt::HeadlessPlatform platform;
    // Declared after the platform because it uses the platform's services, and so destroyed before
    // it.
    lt::Scene scene{platform.services()};
};

TEST_F(AudioManagerTest, ASecondHolderRemovesItsOwnEntity) {
    AudioManager& first = make("first");
    AudioManager& second = make("second");
    EXPECT_EQ(AudioManager::instance, &first);
    // The entity is marked as destroyed at once but leaves the scene with the next step, so the
    // second holder is only looked at before that step.
    EXPECT_TRUE(second.entity().destroyed());
    scene.step();
    EXPECT_EQ(scene.find("second"), nullptr);
    EXPECT_EQ(AudioManager::instance, &first);
}

// If the static instance outlived its scene, the first holder of the next test would be taken for
// a second one and remove itself.
TEST_F(AudioManagerTest, TheInstanceGoesWithItsScene) {
    {
        lt::Scene other{platform.services()};
        other.createEntity("audio").addComponent<AudioManager>();
        EXPECT_NE(AudioManager::instance, nullptr);
    }
    EXPECT_EQ(AudioManager::instance, nullptr);
}

TEST_F(AudioManagerTest, TheSwitchesStartOnAndTheMusicLoops) {
    AudioManager& audio = make("audio");
    audio.Configure(shipped());
    // Switched off by hand to show that the first frame sets the switch again, here to on because
    // nothing is saved.
    audio.isVibration = false;
    scene.step();
    EXPECT_TRUE(audio.isVibration);
    EXPECT_TRUE(audio.isAlarm);
    EXPECT_TRUE(audio.backgroundMusic.isPlaying());
    EXPECT_EQ(platform.audio().lastClip(), "background_music");
}

// One saved state and what the first frame must make of it. A key left out of the lists was never
// saved, which is different from a saved zero.
struct SavedSettingsCase {
    const char* name;
    std::vector<std::pair<const char*, int>> ints;
    std::vector<std::pair<const char*, float>> floats;
    bool vibration, alarm;
    float music, upgrade, sword; // the music's volume and those of two sources of the sound list
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const SavedSettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class AudioManagerSavedTest : public AudioManagerTest,
                              public testing::WithParamInterface<SavedSettingsCase> {};

// What the player chose in an earlier session holds at the next start; what was never chosen
// starts as authored (in the shipped setup music 0.5, the upgrade sound 1, the sword 0.8).
TEST_P(AudioManagerSavedTest, TheFirstFrameRestoresTheSavedSettings) {
    // Settings must be stored before the step, because the first frame is what reads them.
    for (const auto& [key, value] : GetParam().ints)
        platform.prefs().setInt(key, value);
    for (const auto& [key, value] : GetParam().floats)
        platform.prefs().setFloat(key, value);
    AudioManager& audio = make("audio");
    audio.Configure(shipped());
    scene.step();
    EXPECT_EQ(audio.isVibration, GetParam().vibration);
    EXPECT_EQ(audio.isAlarm, GetParam().alarm);
    EXPECT_FLOAT_EQ(audio.backgroundMusic.volume(), GetParam().music);
    EXPECT_FLOAT_EQ(audio.upgradeSfx.volume(), GetParam().upgrade);
    EXPECT_FLOAT_EQ(audio.swordAtkSfx.volume(), GetParam().sword);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, AudioManagerSavedTest,
    testing::Values(
        SavedSettingsCase{"NothingChosen", {}, {}, true, true, 0.5f, 1, 0.8f},
        SavedSettingsCase{"VibrationOff", {{"Vibration", 0}}, {}, false, true, 0.5f, 1, 0.8f},
        SavedSettingsCase{"AlarmOff", {{"Alarm", 0}}, {}, true, false, 0.5f, 1, 0.8f},
        SavedSettingsCase{"BothOnAgain", {{"Vibration", 1}, {"Alarm", 1}}, {}, true, true, 0.5f, 1, 0.8f},
        SavedSettingsCase{
            "Volumes", {}, {{"MusicVolume", 0.2f}, {"SoundVolume", 0.4f}}, true, true, 0.2f, 0.4f, 0.4f},
        SavedSettingsCase{"Silence", {}, {{"MusicVolume", 0}, {"SoundVolume", 0}}, true, true, 0, 0, 0},
        SavedSettingsCase{"EditedOutOfRange",
                          {{"Vibration", 7}},
                          {{"MusicVolume", 3}, {"SoundVolume", -1}},
                          true,
                          true,
                          1,
                          0,
                          0}),
    CaseName());

TEST_F(AudioManagerTest, TheSoundVolumeSetsTheSoundListAndTheMusicVolumeTheMusic) {
    AudioManager& audio = make("audio");
    audio.Configure(shipped());
    audio.SetSound(0.3f);
    EXPECT_FLOAT_EQ(audio.upgradeSfx.volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.swordAtkSfx.volume(), 0.3f);
    // The music is not part of the sound list, so it keeps its authored level.
    EXPECT_FLOAT_EQ(audio.backgroundMusic.volume(), 0.5f);
    audio.ToogleMusic(false);
    EXPECT_EQ(audio.backgroundMusic.volume(), 0);
    audio.ToogleMusic(true);
    // Switching the music back on gives full volume, not the 0.5 it had before.
    EXPECT_EQ(audio.backgroundMusic.volume(), 1);
    audio.ToogleSound(false);
    EXPECT_EQ(audio.tickSfx.volume(), 0);
    audio.PlayBoss1();
    EXPECT_EQ(audio.backgroundMusic.volume(), 0);
    // The boss sound has just muted the music, so it is switched on again; otherwise the zero
    // after PlayWin would prove nothing.
    audio.ToogleMusic(true);
    audio.PlayWin();
    EXPECT_EQ(audio.backgroundMusic.volume(), 0);
    EXPECT_EQ(audio.tickSfx.volume(), 0) << "the music switches leave the sounds";
}

TEST_F(AudioManagerTest, ACloneKeepsItsOwnSoundList) {
    AudioManager& audio = make("audio");
    audio.Configure(shipped());
    auto copy = audio.clone();
    // SetSound works through the sound list. If the copy's list still pointed at the first
    // holder's sources, the click sound checked below would drop from 1 to 0.2.
    static_cast<AudioManager&>(*copy).SetSound(0.2f);
    EXPECT_FLOAT_EQ(audio.btnClickSfx.volume(), 1) << "the copy's list names the copy's sources";
}

struct BrokenSetup {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BrokenSetup& setup, std::ostream* out) {
    *out << setup.name;
}

class AudioSetupBroken : public ::testing::TestWithParam<BrokenSetup> {};

// The whole message is compared, so rewording an error means changing the case too. An exception
// of another type is not caught here and fails the test.
TEST_P(AudioSetupBroken, NamesTheFileTheSourceAndTheField) {
    try {
        AudioSetup::Parse(GetParam().text, "audio_manager.json", sounds);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The cases also fix which error wins. The text with "drumSfx" lacks every real source as well,
// yet the unknown name is reported; the one with a bad clip lacks the other sources, yet the clip
// is reported. LT_ASSETS_DIR must be a string literal, as it is joined to the text around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSetupBroken,
    ::testing::Values(BrokenSetup{"missingSource", R"({"sources": {}, "soundList": []})",
                                  "audio_manager.json: sources.turretShotSfx: is missing"},
                      BrokenSetup{"unknownSource", R"({"sources": {"drumSfx": {}}, "soundList": []})",
                                  "audio_manager.json: sources.drumSfx: is not a sound source of the holder"},
                      BrokenSetup{"clipOutsideTheSoundFolder",
                                  R"({"sources": {"turretShotSfx": {"clip": "../secret"}}, "soundList": []})",
                                  "audio_manager.json: source \"turretShotSfx\".clip: \"../secret\" names no "
                                  ".wav file in " LT_ASSETS_DIR "/sounds"}),
    CaseName());

TEST(AudioSetup, TheShippedSetupNamesEverySource) {
    AudioSetup setup =
        AudioSetup::Load(std::filesystem::path(LT_ASSETS_DIR) / "layout" / "audio_manager.json",
                         std::filesystem::path(LT_ASSETS_DIR) / "sounds");
    // Both counts are taken from Fields(), so a source added there must also be added to the
    // shipped setup and its sound list.
    EXPECT_EQ(setup.sources.size(), AudioSetup::Fields().size());
    EXPECT_EQ(setup.soundList.size(), AudioSetup::Fields().size() - 1) << "every sound but the music";
}

} // namespace
