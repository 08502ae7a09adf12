/*
 * Synthesizes sound recipes at 8000 samples a second and judges the result by measurement, not
 * against stored audio: loudness over a stretch of samples, and upward zero crossings for pitch.
 * Other tests take samples through the wave format, pack recipes into content and load the clips
 * back, or check the messages for recipes that are refused. The speech test hides the program
 * search path halfway through, so the order of its two halves matters.
 */
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/WaveFile.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Rate = 8000;

// Gives the root mean square of the samples from first up to but not including last, as a share of
// full scale: a sine of peak 0.5 gives about 0.354. An empty range gives 0, since the divisor is
// at least 1. The range must lie within the samples.
double Loudness(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last) {
    double sum = 0.0;
    for (std::size_t index = first; index < last; ++index) {
        sum += static_cast<double>(samples[index]) * samples[index];
    }
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(last - first, 1))) / 32767.0;
}

/// How often a second the samples cross zero upwards.
double Frequency(const std::vector<std::int16_t>& samples) {
    // A step from below zero to exactly zero counts and one from zero upwards does not, so a wave
    // that touches zero is counted once. Silent parts lower the result, as the count is spread
    // over all the samples.
    int crossings = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        crossings += samples[index - 1] < 0 && samples[index] >= 0 ? 1 : 0;
    }
    return crossings * static_cast<double>(Rate) / static_cast<double>(samples.size());
}

/// Hides the speech program, as on a machine without it.
class WithoutSpeech {
public:
    // The old path is copied before setenv replaces it. The destructor puts the copy back, even
    // when a failed assertion leaves the test early.
    WithoutSpeech() : _Path(std::getenv("PATH")) { setenv("PATH", "/nonexistent", 1); }
    ~WithoutSpeech() { setenv("PATH", _Path.c_str(), 1); }
    WithoutSpeech(const WithoutSpeech&) = delete;
    WithoutSpeech& operator=(const WithoutSpeech&) = delete;

private:
    std::string _Path;
};

/// Holds clips as a cue would.
class ClipHolder final : public DataAsset {
    REFLECTED(ClipHolder, DataAsset);

public:
    Ref<AudioClip> Clip;
    std::vector<Ref<AudioClip>> More;
};

REFLECT(ClipHolder, type) {
    type.FIELD(Clip).FIELD(More);
}

using SoundRecipeTest = EngineTest;

TEST_F(SoundRecipeTest, AWaveFileGivesBackItsSamplesAndDamagedOnesAreRefused) {
    const AudioSamples stereo{.Data = {0, 1, -2, 32767, -32768, 5}, .Channels = 2, .Rate = 22050};
    const std::string bytes = WaveFile::Write(stereo);
    const AudioSamples read = WaveFile::Read(bytes);
    EXPECT_EQ(read.Data, stereo.Data);
    EXPECT_EQ(read.Channels, 2);
    EXPECT_EQ(read.Rate, 22050);

    // A chunk that the reader does not know comes before the samples.
    std::string withList = bytes.substr(0, 12) + std::string("LIST\3\0\0\0abc\0", 12) + bytes.substr(12);
    // The added chunk states a size of 3 but is followed by a pad byte, as chunks start at even
    // offsets. The reader has to skip 4 bytes after the chunk's 8-byte head.
    EXPECT_EQ(WaveFile::Read(withList).Data, stereo.Data);

    std::string eightBits = bytes;
    // Byte 34 of the plain header holds the bits per sample, 16 in what was written.
    eightBits[34] = 8;
    // In turn: a file that ends within its header, samples 2 bytes short of their stated size,
    // another form type, and a sample size other than 16 bits.
    for (const std::string& damaged :
         {std::string("RIFF"), bytes.substr(0, bytes.size() - 2), Strings::Replace(bytes, "WAVE", "AVI "), eightBits}) {
        EXPECT_THROW(WaveFile::Read(damaged), FormatError);
    }
}

TEST_F(SoundRecipeTest, LayersSoundAtTheirPitchWithinTheirEnvelopeAndTheSameEachTime) {
    SoundRecipe recipe{.Rate = {Rate}};
    recipe.Layers.push_back({.Pitch = {400.0f}, .Start = {0.25f}, .Duration = Bounded<0.001f, 600.0f>{0.5f}});
    const AudioSamples tone = Synthesize(recipe, 1);
    ASSERT_EQ(tone.Data.size(), static_cast<std::size_t>(Rate));
    EXPECT_EQ(tone.Rate, Rate);
    // Samples 0 to 1999 are silent, 2000 to 5999 sound, and the rest are silent again. A sine of
    // peak 0.5 has a root mean square of 0.5 / sqrt(2).
    EXPECT_EQ(Loudness(tone.Data, 0, Rate / 4), 0);
    EXPECT_NEAR(Loudness(tone.Data, Rate / 4, 3 * Rate / 4), 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_EQ(Loudness(tone.Data, 3 * Rate / 4, Rate), 0);
    // The tone fills half of the measured second, so 400 waves a second give about 200 crossings.
    EXPECT_NEAR(Frequency(tone.Data), 400.0 / 2, 2);

    // A glide, notes and rests; noise is the same for the same seed only.
    recipe.Layers = {{.Pitch = {200.0f}, .PitchTo = RecipeHertz{800.0f}}};
    const AudioSamples glide = Synthesize(recipe, 1);
    const std::vector<std::int16_t> firstHalf(glide.Data.begin(), glide.Data.begin() + Rate / 2);
    const std::vector<std::int16_t> secondHalf(glide.Data.begin() + Rate / 2, glide.Data.end());
    // A straight rise averages 350 Hz and then 650 Hz, a ratio of 1.86; a rise by equal ratios
    // gives 2. The bound of 1.8 admits both.
    EXPECT_GT(Frequency(secondHalf), 1.8 * Frequency(firstHalf));

    // Note 12 is an octave above 300 Hz and the empty note is a rest; at half a second each they
    // fill the clip.
    recipe.Layers = {{.Pitch = {300.0f}, .Notes = {Bounded<-48.0f, 48.0f>{12.0f}, std::nullopt}, .Step = {0.5f}}};
    const AudioSamples notes = Synthesize(recipe, 1);
    EXPECT_NEAR(Frequency({notes.Data.begin(), notes.Data.begin() + Rate / 2}), 600, 4);
    EXPECT_EQ(Loudness(notes.Data, Rate / 2, Rate), 0);

    recipe.Layers = {{.Wave = ESoundWave::Noise, .Filter = ESoundFilter::LowPass, .Cutoff = {500.0f}}};
    const AudioSamples noise = Synthesize(recipe, 0.5f);
    EXPECT_EQ(Synthesize(recipe, 0.5f).Data, noise.Data);
    EXPECT_GT(Loudness(noise.Data, 0, noise.Data.size()), 0.01);
    // Unfiltered noise, with the sign of each sample independent of the last, would cross upwards
    // in a quarter of the steps, about 2000 times a second.
    EXPECT_LT(Frequency(noise.Data), 800);
    recipe.Seed = {2};
    EXPECT_NE(Synthesize(recipe, 0.5f).Data, noise.Data);
}

TEST_F(SoundRecipeTest, ALoopsEndLeadsIntoItsStart) {
    // A tone whose waves do not fit the clip: the jump from the last sample to the first is as big as any other step
    // only when the recipe says that the clip loops.
    SoundRecipe recipe{.Rate = {Rate}, .Layers = {{.Pitch = {333.0f}, .Attack = {0.0f}, .Release = {0.0f}}}};
    const auto largestStep = [](const std::vector<std::int16_t>& samples) {
        int largest = 0;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
        }
        return largest;
    };
    const auto wrapStep = [](const std::vector<std::int16_t>& samples) {
        return std::abs(samples.front() - samples.back());
    };
    const AudioSamples once = Synthesize(recipe, 0.3f);
    EXPECT_GT(wrapStep(once.Data), 2 * largestStep(once.Data));
    recipe.Loop = true;
    const AudioSamples looped = Synthesize(recipe, 0.3f);
    ASSERT_EQ(looped.Data.size(), once.Data.size());
    EXPECT_LE(wrapStep(looped.Data), largestStep(looped.Data));
}

TEST_F(SoundRecipeTest, PackingPutsTheSamplesOfEachRecipeInTheBundleInItsPlace) {
    const std::string recipe = R"({"Rate": 8000, "Layers": [{"Pitch": 300}]})";
    const TestContent content(
        {{"Assets/Audio/Clip.asset", Format(R"({{"$type": "AudioClip", "Length": 0.25, "Sound": {0}}})", recipe)},
         {"Assets/Audio/Holder.asset", Format(R"({{"$type": "ClipHolder", "Clip": {{"Length": 0.5, "Sound": {0}}},
                                           "More": [{{"Length": 0.5, "Sound": {0}}}, {{"Length": 2}}]}})",
                                              recipe)}});
    const Ref<AudioClip> clip = content.Load("Assets/Audio/Clip.asset").As<AudioClip>();
    ASSERT_TRUE(clip->Samples());
    // 0.25 seconds at 8000 make 2000 frames. The recipe itself is gone from the loaded clip.
    EXPECT_EQ(clip->Samples()->Frames(), 2000);
    EXPECT_FLOAT_EQ(clip->Length, 0.25f);
    EXPECT_FALSE(clip->Sound);

    const Ref<ClipHolder> holder = content.Load("Assets/Audio/Holder.asset").As<ClipHolder>();
    ASSERT_TRUE(holder->Clip->Samples() && holder->More.at(0)->Samples());
    EXPECT_EQ(holder->Clip->Samples()->Data, holder->More.at(0)->Samples()->Data);
    EXPECT_EQ(holder->Clip->Samples()->Frames(), 4000);
    EXPECT_FALSE(holder->More.at(1)->Samples());
    EXPECT_EQ(holder->More.at(1)->Length, 2);
    // Only the samples are shipped.
    EXPECT_FALSE(Strings::Contains(File::ReadAll(content.Folder() / "audio"), "Layers"));
}

TEST_F(SoundRecipeTest, ARecipeWithAnUnknownFieldOrAValueOutOfRangeIsRefusedWithItsFileAndPlace) {
    // Each recipe is pasted in as the value of Sound. The last two close that object themselves
    // and go on with a Length, which thus becomes a member of the clip.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"Layers": [{}, {"Pich": 300}]})", "Sound.Layers[1].Pich: SoundLayer has no such field"},
        {R"({"Layers": [{"Pitch": 5}]})", "Sound.Layers[0].Pitch: 5 is not from 20 to 20000"},
        {R"({"Layers": [{"Volume": -0.5}]})", "Sound.Layers[0].Volume: -0.5 is not from 0 to 1"},
        {R"({"Layers": [{"Notes": [0, null, 60]}]})", "Sound.Layers[0].Notes[2]: 60 is not from -48 to 48"},
        {R"({"Layers": [{"Wave": "Pulse"}]})", "Sound.Layers[0].Wave: \"Pulse\" is not in ESoundWave"},
        {R"({"Rate": 22050.5})", "Sound.Rate: 22050.5 is not a whole number from 8000 to 48000"},
        {R"({"Speak": "Hi", "Voice": "-w/tmp/x"})", "Sound.Voice: \"-w/tmp/x\" is not the name of a voice"},
        {R"({"Speak": "Hi", "Voice": "en us"})", "Sound.Voice: \"en us\" is not the name of a voice"},
        // The clip's own length, for which the samples are made, follows the recipe.
        {R"({}, "Length": 100000)", "Length: 100000 is not from 0.001 to 600 seconds"},
        {R"({}, "Length": 0)", "Length: 0 is not from 0.001 to 600 seconds"},
    };
    for (const auto& [recipe, message] : mistakes) {
        const PackedContent packed = TestContent::Pack(
            {{"Assets/Audio/Clip.asset", Format(R"({{"$type": "AudioClip", "Sound": {0}}})", recipe)}});
        EXPECT_THAT(packed.Errors, ElementsAre(HasSubstr("Assets/Audio/Clip.asset.json: " + message)));
        EXPECT_TRUE(packed.Files.empty());
    }
}

TEST_F(SoundRecipeTest, ALineIsSpokenToFitItsClipOrElseATone) {
    SoundRecipe recipe{.Rate = {Rate}, .Speak = "Hold the line, here they come again."};
    const AudioSamples said = Synthesize(recipe, 1.5f);
    ASSERT_EQ(said.Data.size(), 12000);
    // These bounds hold for speech; on a machine without the program just the length above is
    // checked.
    if (std::system("command -v espeak-ng >/dev/null") == 0) {
        // The line takes the whole clip at its faster pace, and ends faded.
        EXPECT_GT(Loudness(said.Data, 4000, 8000), 0.05);
        EXPECT_GT(Loudness(said.Data, 8000, 11000), 0.02);
        EXPECT_EQ(said.Data.back(), 0);
    }

    // Lives to the end of the test, so the calls below run without the program. The line then
    // becomes a short sound in the first 2800 samples, 0.35 seconds, with silence after it.
    const WithoutSpeech missing;
    const AudioSamples chime = Synthesize(recipe, 1.5f);
    EXPECT_GT(Loudness(chime.Data, 0, 2800), 0.05);
    EXPECT_EQ(Loudness(chime.Data, 2800, 12000), 0);
    recipe.Layers = {{.Pitch = {300.0f}}};
    // Layers in a recipe that also speaks take the place of that short sound.
    EXPECT_EQ(Synthesize(recipe, 1.5f).Data, SynthesizeLayers(recipe, 1.5f).Data);
}

} // namespace
} // namespace Engine
