#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/HeadlessDrivers.h"

#include "platform/sdl/SdlLibraries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

namespace lt {
namespace {

// Writes a mono 16-bit WAV of silence lasting the given seconds.
void writeWav(const std::filesystem::path& path, double seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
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
        folder = std::filesystem::temp_directory_path() /
                 ("lt-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        writeWav(folder / "btn_click.wav", 5);
        writeWav(folder / "background_music.wav", 5);
        audio = std::make_unique<SdlAudio>(folder, true);
    }
    void TearDown() override {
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
    EXPECT_EQ(plays.size(), 21u);
    EXPECT_EQ(plays.count(0), 0u);
    for (PlaybackId id : plays)
        EXPECT_TRUE(audio->isPlaying(id));
    audio->stop(music);
    EXPECT_FALSE(audio->isPlaying(music));
    EXPECT_TRUE(audio->isPlaying(*plays.rbegin()));
}

TEST_F(SdlAudioTest, UnknownOrUnsafeClipNamesPlayNothing) {
    for (const char* name : {"missing", "", "../btn_click", "sub/btn_click", "..\\btn_click"})
        EXPECT_EQ(audio->play(name, 1, false), 0u) << name;
    EXPECT_FALSE(audio->isPlaying(0));
    EXPECT_FALSE(audio->isPlaying(12345));
}

TEST_F(SdlAudioTest, WithoutADeviceNothingPlays) {
    SdlAudio silent(folder, false);
    EXPECT_EQ(silent.play("btn_click", 1, false), 0u);
}

} // namespace
} // namespace lt
