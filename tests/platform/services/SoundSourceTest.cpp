/*
 * Drives SoundSource against HeadlessAudio, which keeps count of the plays and remembers clips and
 * volumes, so a test can compare what the source reports with what reached the backend. A fresh
 * backend in each test that plays sound keeps the counts and playback numbers independent. Those
 * numbers start at 1, so isPlaying(1) and volumeOf(1) ask about the first play().
 */
#include "platform/services/SoundSource.h"

#include "platform/headless/HeadlessAudio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lt {
namespace {

TEST(SoundSourceTest, PlaysItsClipAtItsVolume) {
    HeadlessAudio audio;
    SoundSource shot(audio, "turretShotSfx", 0.4f);
    shot.play();
    EXPECT_EQ(audio.playCount(), 1);
    EXPECT_EQ(audio.lastClip(), "turretShotSfx");
    EXPECT_FLOAT_EQ(audio.lastVolume(), 0.4f);
    EXPECT_FALSE(shot.isPlaying()); // a one-shot takes no time without a device
}

TEST(SoundSourceTest, LoopPlaysUntilStopped) {
    HeadlessAudio audio;
    SoundSource music(audio, "backgroundMusic", 1.0f, true);
    EXPECT_TRUE(music.loop());
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    // Stopping twice must be harmless, and the count of 1 below shows that neither stop started a
    // playback.
    music.stop();
    EXPECT_EQ(audio.playCount(), 1);
}

TEST(SoundSourceTest, PlayingAgainRestarts) {
    HeadlessAudio audio;
    SoundSource music(audio, "backgroundMusic", 1.0f, true);
    music.play();
    music.play();
    EXPECT_EQ(audio.playCount(), 2);
    EXPECT_FALSE(audio.isPlaying(1)) << "the first playback was not stopped";
    EXPECT_TRUE(music.isPlaying());
}

TEST(SoundSourceTest, VolumeReachesThePlaybackUnderWay) {
    HeadlessAudio audio;
    SoundSource music(audio, "backgroundMusic", 1.0f, true);
    music.play();
    music.setVolume(0.25f);
    EXPECT_FLOAT_EQ(music.volume(), 0.25f);
    // The source's own volume() would change even if the backend were never told, so the running
    // playback is asked as well.
    EXPECT_FLOAT_EQ(audio.volumeOf(1), 0.25f);
}

struct VolumeCase {
    float given, kept;
};

void PrintTo(const VolumeCase& c, std::ostream* out) {
    *out << "{given " << c.given << ", kept " << c.kept << "}";
}

class SoundSourceVolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(SoundSourceVolumeTest, IsClampedToTheUnitRange) {
    HeadlessAudio audio;
    SoundSource sound(audio, "tickSfx");
    sound.setVolume(GetParam().given);
    // An exact comparison fits here: a value within 0 to 1 comes back unchanged, and others become
    // exactly 0 or 1.
    EXPECT_EQ(sound.volume(), GetParam().kept);
    EXPECT_EQ(SoundSource(audio, "tickSfx", GetParam().given).volume(), GetParam().kept);
}

// NaN fails every comparison, so a plain min/max clamp could let it through; it has to end as 0.
// Infinity is clamped like 1.5, to 1.
INSTANTIATE_TEST_SUITE_P(Volumes, SoundSourceVolumeTest,
                         testing::Values(VolumeCase{0.5f, 0.5f}, VolumeCase{0.0f, 0.0f},
                                         VolumeCase{1.0f, 1.0f}, VolumeCase{1.5f, 1.0f},
                                         VolumeCase{-0.1f, 0.0f}, VolumeCase{NAN, 0.0f},
                                         VolumeCase{INFINITY, 1.0f}));

TEST(SoundSourceTest, LoopFlagAppliesFromTheNextPlay) {
    HeadlessAudio audio;
    SoundSource sound(audio, "rwPopupSfx");
    sound.setLoop(true);
    sound.play();
    // A one-shot ends at once in this backend, so still playing proves the flag reached the
    // playback.
    EXPECT_TRUE(sound.isPlaying());
}

TEST(SoundSourceTest, CopyIsANewSourceThatIsNotPlaying) {
    HeadlessAudio audio;
    SoundSource music(audio, "backgroundMusic", 0.5f, true);
    music.play();
    SoundSource copy = music;
    EXPECT_EQ(copy.clip(), "backgroundMusic");
    EXPECT_FLOAT_EQ(copy.volume(), 0.5f);
    EXPECT_FALSE(copy.isPlaying());
    // The copy has no playback of its own, so stopping it must not silence the original.
    copy.stop();
    EXPECT_TRUE(music.isPlaying());
}

TEST(SoundSourceTest, AssigningOverAPlayingSourceStopsIt) {
    HeadlessAudio audio;
    SoundSource music(audio, "backgroundMusic", 1.0f, true);
    music.play();
    music = SoundSource(audio, "gameOverSfx");
    // The old loop has to end during the assignment, because afterwards no source is left that
    // could stop it.
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_EQ(music.clip(), "gameOverSfx");
}

TEST(SoundSourceTest, UnassignedSourceDoesNothing) {
    SoundSource nothing;
    nothing.play();
    nothing.setVolume(0.3f);
    nothing.stop();
    EXPECT_FALSE(nothing.isPlaying());
    EXPECT_FLOAT_EQ(nothing.volume(), 0.3f);
}

} // namespace
} // namespace lt
