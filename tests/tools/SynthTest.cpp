/*
 * Checks the sound synthesiser from its arithmetic up to the files it writes. Sounds are rendered
 * in memory, encoded as WAV bytes and read back field by field, while whole-folder renders go to a
 * temporary folder and are compared with the stored sounds. Those byte comparisons only work
 * because rendering is repeatable, which the first test checks on one sound. The pitch, wrapping
 * and maths tests use small buffers whose expected samples or counts can be worked out by hand.
 */
#include "tools/synth/DspMath.h"
#include "tools/synth/MusicLoop.h"
#include "tools/synth/SoundEffects.h"
#include "tools/synth/SoundSynth.h"
#include "tools/synth/Voices.h"
#include "tools/synth/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result and no error, so callers must check for
// emptiness where a missing file matters.
Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Starts at the highest byte and shifts down to the lowest: the bytes 16, 0, 0, 0 give 16. A size
// above 4 would overflow the result, and an offset past the end throws.
std::uint32_t LittleEndian(const Bytes& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(offset + static_cast<std::size_t>(i));
    return value;
}

// Unlike LittleEndian this does not check bounds, so four bytes must exist from the offset on.
std::string Tag(const Bytes& bytes, std::size_t offset) {
    return std::string(bytes.begin() + static_cast<long>(offset),
                       bytes.begin() + static_cast<long>(offset) + 4);
}

// A folder of its own under the system temp folder, removed with the fixture.
class TempFolder {
public:
    // The process id keeps test processes that run at the same time apart. Within one process the
    // path is the same each time, so two of these must not be alive together.
    TempFolder() : path(fs::temp_directory_path() / ("lt_synth_" + std::to_string(::getpid()))) {
        // A run that was cut short may have left a folder under the same id, and its old files
        // must not pass for new ones.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    const fs::path path;
};

// The music is told apart by name because it has its own sample rate and, as a loop, need not
// begin or end in silence.
bool IsMusic(const synth::SoundRecipe& recipe) {
    return recipe.name == "background_music";
}

TEST(SynthTest, TheSameSoundRendersToTheSameBytes) {
    const Bytes first = synth::WavFile::Encode(synth::RenderTick());
    const Bytes second = synth::WavFile::Encode(synth::RenderTick());
    // Without this, two results holding nothing but a header would count as equal sounds.
    ASSERT_GT(first.size(), static_cast<std::size_t>(synth::WavFile::kHeaderBytes));
    EXPECT_EQ(first, second);
}

TEST(SynthTest, EverySoundIsSixteenBitMonoPcmThatIsHeardAndNotClipped) {
    for (const synth::SoundRecipe& recipe : synth::SoundCatalogue()) {
        SCOPED_TRACE(recipe.name);
        const synth::SoundBuffer sound = recipe.render();
        const Bytes wav = synth::WavFile::Encode(sound);
        const std::uint32_t rate = IsMusic(recipe) ? synth::kMusicSampleRate : synth::kEffectSampleRate;
        // Each sample takes two bytes. This stops the test on a wrong size, since the header reads
        // below rely on the bytes being there.
        ASSERT_EQ(wav.size(), synth::WavFile::kHeaderBytes + sound.Size() * 2);
        EXPECT_EQ(Tag(wav, 0), "RIFF");
        // The RIFF size leaves out the first eight bytes, which are the tag and the size field
        // itself.
        EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(Tag(wav, 8), "WAVE");
        EXPECT_EQ(Tag(wav, 12), "fmt ");
        EXPECT_EQ(LittleEndian(wav, 16, 4), 16u);
        EXPECT_EQ(LittleEndian(wav, 20, 2), 1u); // integer PCM
        EXPECT_EQ(LittleEndian(wav, 22, 2), 1u); // mono
        EXPECT_EQ(LittleEndian(wav, 24, 4), rate);
        // Bytes per second: one channel of two bytes for each sample.
        EXPECT_EQ(LittleEndian(wav, 28, 4), rate * 2);
        EXPECT_EQ(LittleEndian(wav, 32, 2), 2u);
        EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);
        EXPECT_EQ(Tag(wav, 36), "data");
        EXPECT_EQ(LittleEndian(wav, 40, 4), sound.Size() * 2);
        EXPECT_GT(sound.Peak(), 0.2);
        EXPECT_LT(sound.Peak(), 0.9);
        if (!IsMusic(recipe)) {
            // A one-shot must start and stop at silence or it clicks.
            EXPECT_EQ(sound.Samples().front(), 0.0);
            // The first sample must be exactly zero, but a decaying tail only comes close to it,
            // so the end gets a small tolerance.
            EXPECT_LT(std::abs(sound.Samples().back()), 0.01);
            EXPECT_LT(sound.Seconds(), 2.0);
        }
    }
}

TEST(SynthTest, TheMusicLoopsWithoutASeam) {
    const synth::SoundBuffer music = synth::RenderBackgroundMusic();
    EXPECT_GE(music.Seconds(), 20.0);
    EXPECT_LE(music.Seconds(), 40.0);
    const auto& s = music.Samples();
    double largestStep = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // Jumping from the last sample back to the first must be no bigger a step than any inside the loop.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // A loop that was silent at both ends would also pass the step check above.
    EXPECT_GT(std::abs(s.front()), 0.0) << "the last bar's tails should ring on into the first";
}

// Any change to the synthesiser that alters even one byte of a sound fails here until the stored
// files are rendered again.
TEST(SynthTest, CommittedSoundsEqualAFreshRender) {
    TempFolder folder;
    ASSERT_TRUE(synth::RenderAllSounds(folder.path.string()));
    const fs::path committed = fs::path(LT_ASSETS_DIR) / "sounds";
    for (const synth::SoundRecipe& recipe : synth::SoundCatalogue()) {
        SCOPED_TRACE(recipe.name);
        const Bytes fresh = ReadFile(folder.path / (recipe.name + ".wav"));
        const Bytes stored = ReadFile(committed / (recipe.name + ".wav"));
        ASSERT_FALSE(fresh.empty());
        // Comparing inside EXPECT_TRUE keeps the sound's bytes out of the failure message.
        EXPECT_TRUE(fresh == stored) << "re-render assets/sounds with the synth after changing a sound";
    }
}

TEST(SynthTest, AFolderThatCannotBeMadeIsReported) {
    TempFolder folder;
    const fs::path blocker = folder.path / "not_a_folder";
    // A plain file stands where a parent folder is needed, so creating the folder below it fails
    // whatever the user's rights. The temporary stream closes at the end of this statement, so the
    // file exists before the render.
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(synth::RenderAllSounds((blocker / "sounds").string()));
}

// Counts one crossing per cycle, when a negative sample is followed by one at or above zero. A
// tone that starts at zero and rises is not counted for that start, hence the tolerance of one in
// the steady test.
int RisingZeroCrossings(const synth::SoundBuffer& sound) {
    int count = 0;
    const auto& s = sound.Samples();
    for (std::size_t i = 1; i < s.size(); ++i)
        count += (s[i - 1] < 0.0 && s[i] >= 0.0) ? 1 : 0;
    return count;
}

TEST(SynthTest, AToneSoundsAtItsPitchAndAGlideEndsAtItsTarget) {
    synth::SoundBuffer steady(synth::kEffectSampleRate, 1.0);
    steady.AddVoice(0.0, 1.0, synth::Tone({.startHz = 440, .endHz = 440, .attack = 0.001, .decay = 100.0}));
    EXPECT_NEAR(RisingZeroCrossings(steady), 440, 1);

    // After a 0.1 s glide from 2000 Hz the remaining 0.9 s sit at 300 Hz: 270 cycles, plus at most 115 in the
    // glide.
    synth::SoundBuffer glide(synth::kEffectSampleRate, 1.0);
    glide.AddVoice(
        0.0, 1.0,
        synth::Tone({.startHz = 2000, .endHz = 300, .glide = 0.1, .attack = 0.001, .decay = 100.0}));
    // The glide never goes below 300 Hz, so its 0.1 s adds at least 30 cycles. An even fall
    // averages 1150 Hz and adds 115, and the upper bound allows one more for counting at the
    // edges.
    EXPECT_GE(RisingZeroCrossings(glide), 270 + 30);
    EXPECT_LE(RisingZeroCrossings(glide), 270 + 116);
}

TEST(SynthTest, AVoicePastTheEndWrapsOnlyWhenAsked) {
    // A constant voice makes each sample show directly whether the voice was placed there.
    const synth::Voice one = [](double, double) { return 1.0; };
    synth::SoundBuffer looped(100, 1.0);
    // At 100 samples per second the voice covers samples 90 to 109. Wrapped, the last ten land on
    // 0 to 9; unwrapped, they are dropped.
    looped.AddVoice(0.9, 0.2, one, true);
    synth::SoundBuffer oneShot(100, 1.0);
    oneShot.AddVoice(0.9, 0.2, one);
    EXPECT_EQ(looped.Samples()[0], 1.0);
    EXPECT_EQ(looped.Samples()[9], 1.0);
    EXPECT_EQ(looped.Samples()[10], 0.0);
    EXPECT_EQ(oneShot.Samples()[0], 0.0);
    EXPECT_EQ(oneShot.Samples()[99], 1.0);
    EXPECT_EQ(oneShot.Samples()[89], 0.0);
}

TEST(SynthTest, ArithmeticSineAndExpAgreeWithTheLibrary) {
    // The inputs cover negative phases, several whole turns, the quarter points and a value just
    // short of a full turn.
    for (double cycles : {-3.3, -0.75, -0.25, 0.0, 0.1, 0.25, 0.3, 0.5, 0.61, 0.75, 0.9999, 12.4}) {
        EXPECT_NEAR(synth::Sine(cycles), std::sin(2.0 * synth::kPi * cycles), 1e-7) << cycles;
    }
    for (double x : {-40.0, -7.5, -1.0, -0.3, 0.0, 0.2, 1.0, 3.7, 20.0}) {
        // The ratio is compared because the results range from about 4e-18 to 5e8; a fixed
        // difference would accept almost anything at the small end.
        EXPECT_NEAR(synth::Exp(x) / std::exp(x), 1.0, 1e-12) << x;
    }
    EXPECT_NEAR(synth::NoteHz(69), 440.0, 1e-9);
    // Twelve semitones up doubles 440 to 880, and note 60, nine below 69, is 440 times 2 to the
    // power -9/12.
    EXPECT_NEAR(synth::NoteHz(81), 880.0, 1e-9);
    EXPECT_NEAR(synth::NoteHz(60), 261.6255653, 1e-6);
}

} // namespace
