#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSamples.h"
#include "engine/core/Enum.h"
#include "engine/reflection/Reflect.h"

namespace Engine {

class ContentReader;
class Json;

/// A number that content must give between `Low` and `High`, both included; a whole one if they are.
template <auto Low, auto High>
struct Bounded {
    using Number = decltype(Low);
    static_assert(std::is_same_v<Number, decltype(High)> && Low <= High);

    Number Value{};

    constexpr operator Number() const { return Value; }

    bool ReadContent(const Json& json, ContentReader& reader);
};

float ReadBoundedNumber(const Json& json, float low, float high);
int ReadBoundedNumber(const Json& json, int low, int high);

template <auto Low, auto High>
bool Bounded<Low, High>::ReadContent(const Json& json, ContentReader& /*reader*/) {
    Value = ReadBoundedNumber(json, Low, High);
    return true;
}

/// The name of one of the speech program's voices, such as "en" or "en+m3": letters, digits, "_", "+" and "-", which
/// is not first.
struct SpeechVoice {
    std::string Name = "en";

    bool ReadContent(const Json& json, ContentReader& reader);
};

ENUM(ESoundWave, Sine, Triangle, Square, Saw, Noise);
ENUM(ESoundFilter, None, LowPass, HighPass, BandPass);

using RecipeHertz = Bounded<20.0f, 20000.0f>;
using RecipeSeconds = Bounded<0.0f, 600.0f>;
using RecipeLevel = Bounded<0.0f, 1.0f>;

/// One voice of a synthesised sound: a waveform with its own envelope, pitch sweep, noise and filter. Times are
/// seconds from the start of the layer, or of each note when it plays notes.
struct SoundLayer {
    REFLECTED_VALUE(SoundLayer);

    ESoundWave Wave = ESoundWave::Sine;
    RecipeHertz Pitch{440.0f};
    /// Where the pitch has glided to by the end, exponentially.
    std::optional<RecipeHertz> PitchTo;
    /// Semitones up and down, and how often a second.
    Bounded<0.0f, 24.0f> Vibrato{};
    Bounded<0.0f, 50.0f> VibratoRate{5.0f};
    /// How much of the waveform is white noise instead.
    RecipeLevel Noise{};

    RecipeSeconds Start{};
    /// To the end of the clip by default.
    std::optional<Bounded<0.001f, 600.0f>> Duration;
    /// The envelope: it rises over `Attack`, falls over `Decay` to `Sustain` and fades out over the last `Release`.
    RecipeSeconds Attack{0.005f};
    RecipeSeconds Decay{};
    RecipeLevel Sustain{1.0f};
    RecipeSeconds Release{0.01f};
    RecipeLevel Volume{0.5f};

    ESoundFilter Filter = ESoundFilter::None;
    RecipeHertz Cutoff{1000.0f};
    std::optional<RecipeHertz> CutoffTo;
    /// The filter's quality: 0.7 is flat, higher rings at the cutoff.
    Bounded<0.3f, 20.0f> Resonance{0.7f};

    /// How deep the loudness swells, and how often a second.
    RecipeLevel Tremolo{};
    Bounded<0.0f, 50.0f> TremoloRate{1.0f};

    /// Semitones from `Pitch`, one every `Step` seconds and again from the first; null rests.
    std::vector<std::optional<Bounded<-48.0f, 48.0f>>> Notes;
    Bounded<0.01f, 60.0f> Step{0.25f};
};

/// How a clip's samples are made when content is packed: layers of synthesised sound, or a line spoken by the speech
/// program, in one channel at `Rate` frames a second for the clip's whole length.
struct SoundRecipe {
    REFLECTED_VALUE(SoundRecipe);

    Bounded<8000, 48000> Rate{24000};
    /// The level of the mix, which is clipped to full scale.
    Bounded<0.0f, 4.0f> Volume{1.0f};
    /// Where the noise starts, so that equal layers can differ.
    Bounded<0, 1000000> Seed{1};
    /// For a clip that loops: its end flows into its start without a click.
    bool Loop = false;
    std::vector<SoundLayer> Layers;

    /// Words to say. Without the speech program, the layers or else a short tone stand in for them.
    std::string Speak;
    SpeechVoice Voice;
    /// Words a minute; faster where the line would not fit the clip.
    Bounded<80, 450> WordsPerMinute{160};
};

/// Exactly `seconds` of the recipe's sound. The same recipe always gives the same samples on one machine.
AudioSamples Synthesize(const SoundRecipe& recipe, float seconds);

/// The layers alone, with no speech.
AudioSamples SynthesizeLayers(const SoundRecipe& recipe, float seconds);

} // namespace Engine
