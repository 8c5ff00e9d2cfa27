/*
 * Checks sound playback by name, from WAV files on disk through the mixer to its channels, with
 * SDL's dummy audio device in place of real hardware. The fixture starts the SDL libraries, writes
 * two silent clips into a folder of its own and builds the SdlAudio under test over that folder
 * and the libraries' mixer. Tests follow a sound by the id that play returns, where 0 stands for
 * nothing played, and look into the mixer itself for volumes and converted samples.
 */
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/HeadlessDrivers.h"

#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace lt {
namespace {

// Writes a mono 16-bit WAV of silence lasting the given seconds.
void writeWav(const std::filesystem::path& path, double seconds) {
    // Two bytes a sample: five seconds give 110250 samples and 220500 bytes.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both writers copy the value's bytes as they lie in memory, so they rely on a little-endian
    // machine to match the WAV format.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second,
    // bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), bytes);
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        useHeadlessDrivers();
        libraries = SdlLibraries::start(error);
        ASSERT_TRUE(libraries) << error;
        ASSERT_TRUE(libraries->soundOpen()) << "the dummy audio driver should open";
        // Named after the running test, so that tests run side by side do not delete each other's
        // clips.
        folder = std::filesystem::temp_directory_path() /
                 ("lt-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        // Five seconds is long enough for a clip to be still playing when a test checks it.
        writeWav(folder / "btn_click.wav", 5);
        writeWav(folder / "background_music.wav", 5);
        audio = std::make_unique<SdlAudio>(folder, libraries->mixer());
    }
    void TearDown() override {
        // The audio was given the libraries' mixer, so it is taken down before them.
        audio.reset();
        libraries.reset();
        std::filesystem::remove_all(folder);
    }
    std::unique_ptr<SdlLibraries> libraries;
    std::filesystem::path folder;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysAClipByNameUntilStopped) {
    PlaybackId click = audio->play("btn_click", 1, false);
    ASSERT_NE(click, 0u);
    EXPECT_TRUE(audio->isPlaying(click));
    audio->stop(click);
    EXPECT_FALSE(audio->isPlaying(click));
    audio->stop(click); // twice is harmless
}

TEST_F(SdlAudioTest, EveryPlayHasAChannelOfItsOwnBeyondTheFirstSixteen) {
    PlaybackId music = audio->play("background_music", 0.5f, true);
    std::set<PlaybackId> plays{music};
    for (int i = 0; i < 20; ++i)
        plays.insert(audio->play("btn_click", 1, false));
    // The set drops duplicates, so 21 entries mean that the music and the 20 clicks each got a
    // different id.
    EXPECT_EQ(plays.size(), 21u);
    EXPECT_EQ(plays.count(0), 0u);
    for (PlaybackId id : plays)
        EXPECT_TRUE(audio->isPlaying(id));
    audio->stop(music);
    EXPECT_FALSE(audio->isPlaying(music));
    // The largest id stands for one of the clicks, given that the music's id was handed out first.
    EXPECT_TRUE(audio->isPlaying(*plays.rbegin()));
}

TEST_F(SdlAudioTest, UnknownOrUnsafeClipNamesPlayNothing) {
    for (const char* name : {"missing", "", "../btn_click", "sub/btn_click", "..\\btn_click"})
        EXPECT_EQ(audio->play(name, 1, false), 0u) << name;
    EXPECT_FALSE(audio->isPlaying(0));
    EXPECT_FALSE(audio->isPlaying(12345));
}

// Every clip that the audio holder's set-up names decodes and plays through the mixer.
TEST_F(SdlAudioTest, EveryClipOfTheShippedSoundSourcesPlays) {
    const std::filesystem::path assets = LT_ASSETS_DIR;
    std::ifstream setupFile(assets / "layout" / "audio_manager.json");
    const nlohmann::json setup = nlohmann::json::parse(setupFile);
    SdlAudio shipped(assets / "sounds", libraries->mixer());
    // Without any sources the loop below would pass having checked nothing.
    ASSERT_FALSE(setup.at("sources").empty());
    for (const auto& [source, fields] : setup.at("sources").items()) {
        const std::string clip = fields.at("clip").get<std::string>();
        // A source that does not say whether it loops is played once.
        PlaybackId playback = shipped.play(clip, 1, fields.value("loop", false));
        EXPECT_NE(playback, 0u) << source << ": " << clip;
        EXPECT_TRUE(shipped.isPlaying(playback)) << source << ": " << clip;
    }
}

// The dummy device plays in real time: once a short one-shot has ended, the same clip
// started as a loop at the same moment has passed its end and goes on.
TEST_F(SdlAudioTest, ALoopGoesOnPastTheClipsEndWhereAOneShotStops) {
    writeWav(folder / "blip.wav", 0.02);
    PlaybackId once = audio->play("blip", 1, false);
    PlaybackId looping = audio->play("blip", 1, true);
    ASSERT_TRUE(audio->isPlaying(once));
    // Waits in steps of 10 ms, for about five seconds before giving up, so a slow machine does not
    // fail the test and a stuck one does not hang it.
    for (int waited = 0; waited < 5000 && audio->isPlaying(once); waited += 10)
        SDL_Delay(10);
    EXPECT_FALSE(audio->isPlaying(once));
    EXPECT_TRUE(audio->isPlaying(looping));
}

TEST_F(SdlAudioTest, AVolumeChangeReachesThePlayingChannel) {
    PlaybackId music = audio->play("background_music", 0.5f, true);
    const int channel = 0; // the first play takes the first channel
    SdlMixer& mixer = *libraries->mixer();
    // The mixer counts volume in whole steps up to maxVolume; 0.5 of it is half the steps.
    EXPECT_EQ(mixer.volume(channel), SdlMixer::maxVolume / 2);
    audio->setVolume(music, 0.25f);
    EXPECT_EQ(mixer.volume(channel), SdlMixer::maxVolume / 4);
    audio->setVolume(music, 0);
    EXPECT_EQ(mixer.volume(channel), 0);
    audio->setVolume(music, 3);
    EXPECT_EQ(mixer.volume(channel), SdlMixer::maxVolume) << "full volume at most";
}

// A second of 22 kHz mono becomes a second of the device's 44.1 kHz 16-bit stereo, once.
TEST_F(SdlAudioTest, AClipIsConvertedToTheDevicesFormatWhenLoaded) {
    writeWav(folder / "second.wav", 1);
    const auto clip = libraries->mixer()->load(folder / "second.wav");
    ASSERT_TRUE(clip);
    // The size is in bytes: 44100 frames of 2 channels at 2 bytes make 176400. The margin of 64
    // bytes allows the resampler 16 frames either way.
    EXPECT_NEAR(static_cast<double>(clip->samples.size()), SdlMixer::frequency * 2 * 2, 64);
    EXPECT_FALSE(libraries->mixer()->load(folder / "missing.wav"));
}

TEST_F(SdlAudioTest, WithoutADeviceNothingPlays) {
    // The clip does exist in the folder, so the null mixer is the only reason for the 0.
    SdlAudio silent(folder, nullptr);
    EXPECT_EQ(silent.play("btn_click", 1, false), 0u);
}

} // namespace
} // namespace lt
