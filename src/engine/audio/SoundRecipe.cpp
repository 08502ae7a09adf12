// Each layer is rendered on its own, from its oscillator through its envelope and filter, and the layers are added.
// The filter is the usual second-order section, its coefficients worked out again every few frames as the cutoff
// glides.

#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/audio/Speech.h"
#include "engine/content/ContentReader.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

namespace Engine {

REFLECT(SoundLayer, type) {
    type.FIELD(Wave).FIELD(Pitch).FIELD(PitchTo).FIELD(Vibrato).FIELD(VibratoRate).FIELD(Noise);
    type.FIELD(Start).FIELD(Duration).FIELD(Attack).FIELD(Decay).FIELD(Sustain).FIELD(Release).FIELD(Volume);
    type.FIELD(Filter).FIELD(Cutoff).FIELD(CutoffTo).FIELD(Resonance).FIELD(Tremolo).FIELD(TremoloRate);
    type.FIELD(Notes).FIELD(Step);
}

REFLECT(SoundRecipe, type) {
    type.FIELD(Rate).FIELD(Volume).FIELD(Seed).FIELD(Loop).FIELD(Layers).FIELD(Speak).FIELD(Voice).FIELD(
        WordsPerMinute);
}

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr int FramesPerFilterUpdate = 16;
constexpr double FullScale = 32767.0;
constexpr double SemitonesPerOctave = 12.0;
/// What stands in for a spoken line without the speech program: a soft chime at the start.
constexpr float ChimeSeconds = 0.35f;
/// A spoken line's loudest sample, below full scale so that resampling cannot clip it.
constexpr double SpeechPeak = 0.9;
/// How long the sound of a loop goes on past its end, to be faded into its start; at most a quarter of it.
constexpr double LoopOverlapSeconds = 0.1;
/// A line that would not fit is cut, and faded over this long.
constexpr double SpeechFadeSeconds = 0.05;

// Trims the six decimals of std::to_string for an error message: 0.500000 becomes 0.5. The point
// stops the erasing, so 20.000000 keeps the zero of 20 and then loses the point.
std::string Describe(float number) {
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// Expects `phase` as a share of one cycle, from 0 up to 1; beyond that the triangle and the saw
// would leave the range -1 to 1. Noise has no shape here, since AddLayer mixes it in itself.
double Oscillator(ESoundWave wave, double phase) {
    switch (wave) {
    case ESoundWave::Sine:
        return std::sin(TwoPi * phase);
    case ESoundWave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case ESoundWave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case ESoundWave::Saw:
        return 2.0 * phase - 1.0;
    case ESoundWave::Noise:
        return 0.0;
    }
    return 0.0;
}

/// How a layer, or each of its notes, rises and falls, in seconds.
struct Envelope {
    double Attack = 0.0;
    double Decay = 0.0;
    double Sustain = 1.0;
    double Release = 0.0;

    explicit Envelope(const SoundLayer& layer)
        : Attack(layer.Attack), Decay(layer.Decay), Sustain(layer.Sustain), Release(layer.Release) {}

    /// From 0 to 1 and back over `length` seconds, at `time` seconds.
    double At(double time, double length) const {
        // An `Attack` or `Decay` of 0 fails its test for any time from 0 on, so nothing is divided
        // by zero.
        double level = Sustain;
        if (time < Attack) {
            level = time / Attack;
        } else if (time < Attack + Decay) {
            const double fallen = (time - Attack) / Decay;
            // Falls fast at first and levels off: with a `Sustain` of 0.5, halfway through the
            // decay the level is 1 - 0.5 * 0.75 = 0.625.
            level = 1.0 - (1.0 - Sustain) * (1.0 - (1.0 - fallen) * (1.0 - fallen));
        }
        // A release longer than the sound is shortened to it, and its fade multiplies the attack
        // and decay that it overlaps. With half of the release left the factor is 0.25.
        const double release = std::min(Release, length);
        if (const double left = length - time; left < release) {
            const double fading = left / release;
            level *= fading * fading;
        }
        return std::clamp(level, 0.0, 1.0);
    }
};

/// A second-order filter in direct form I.
class Filter {
public:
    Filter(ESoundFilter kind, double rate, double resonance) : _Kind(kind), _Rate(rate), _Resonance(resonance) {}

    // Changes the coefficients but keeps the past samples, so a gliding cutoff does not restart
    // the filter.
    void Tune(double cutoff) {
        // The cutoff is held below half the rate, past which the sine and so alpha would turn
        // negative and the filter unstable. At 8000 frames a second the limit is 3600 hertz.
        const double angle = TwoPi * std::min(cutoff, 0.45 * _Rate) / _Rate;
        const double alpha = std::sin(angle) / (2.0 * _Resonance);
        const double cosine = std::cos(angle);
        double b0 = 0.0;
        double b1 = 0.0;
        double b2 = 0.0;
        switch (_Kind) {
        case ESoundFilter::LowPass:
            b0 = b2 = (1.0 - cosine) / 2.0;
            b1 = 1.0 - cosine;
            break;
        case ESoundFilter::HighPass:
            b0 = b2 = (1.0 + cosine) / 2.0;
            b1 = -(1.0 + cosine);
            break;
        case ESoundFilter::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
        case ESoundFilter::None:
            b0 = 1.0;
            break;
        }
        const double a0 = 1.0 + alpha;
        _B = {b0 / a0, b1 / a0, b2 / a0};
        _A = {-2.0 * cosine / a0, (1.0 - alpha) / a0};
    }

    double operator()(double input) {
        if (_Kind == ESoundFilter::None) {
            return input;
        }
        // Must be worked out before the history moves on; index 0 holds the latest sample and
        // index 1 the one before.
        const double output = _B[0] * input + _B[1] * _In[0] + _B[2] * _In[1] - _A[0] * _Out[0] - _A[1] * _Out[1];
        _In = {input, _In[0]};
        _Out = {output, _Out[0]};
        return output;
    }

private:
    ESoundFilter _Kind;
    double _Rate;
    double _Resonance;
    std::array<double, 3> _B{};
    std::array<double, 2> _A{};
    std::array<double, 2> _In{};
    std::array<double, 2> _Out{};
};

/// `from` at 0 and `to` at 1, evenly in octaves.
double Glide(double from, std::optional<double> to, double progress) {
    // Equal steps of progress multiply by equal factors: from 200 to 800, halfway is 400. Both
    // ends must be above 0.
    return to ? from * std::pow(*to / from, progress) : from;
}

/// The factor of each note of the layer's pitch, with none for a rest.
std::vector<std::optional<double>> NoteFactors(const SoundLayer& layer) {
    std::vector<std::optional<double>> factors;
    for (const auto& note : layer.Notes) {
        // Semitones of 12 give 2 and of -12 give 0.5. A rest keeps its place in the list, so the
        // notes after it stay in time.
        factors.push_back(note ? std::optional(std::exp2(*note / SemitonesPerOctave)) : std::nullopt);
    }
    return factors;
}

// Adds one layer to what `mix` already holds. The envelope, tremolo and volume come after the
// filter, so they also shape its ringing. When the recipe loops, `mix` is longer than the clip,
// and a layer without a `Duration` glides and releases across that extra part too.
void AddLayer(const SoundLayer& layer, int seed, int rate, std::vector<double>& mix) {
    const auto frames = static_cast<std::int64_t>(mix.size());
    // Both ends are held within the mix: a layer that starts past it gets no frames, and one that
    // runs over has its glide and release fitted to what is left.
    const auto first = std::min<std::int64_t>(std::llround(layer.Start * rate), frames);
    const auto last =
        layer.Duration ? std::min<std::int64_t>(first + std::llround(*layer.Duration * rate), frames) : frames;
    const double span = static_cast<double>(last - first) / rate;
    const std::optional<double> cutoffTo = layer.CutoffTo ? std::optional<double>(*layer.CutoffTo) : std::nullopt;
    // The pitch glides by the same factor every frame.
    const double glideFactor =
        layer.PitchTo && last > first
            ? std::pow(*layer.PitchTo / static_cast<double>(layer.Pitch), 1.0 / static_cast<double>(last - first))
            : 1.0;
    const std::vector<std::optional<double>> notes = NoteFactors(layer);
    const double step = layer.Step;
    const double vibrato = layer.Vibrato / SemitonesPerOctave;
    const double vibratoRate = TwoPi * layer.VibratoRate;
    const double tremolo = layer.Tremolo;
    const double tremoloRate = TwoPi * layer.TremoloRate;
    const double noiseShare = layer.Wave == ESoundWave::Noise ? 1.0 : static_cast<double>(layer.Noise);
    const double volume = layer.Volume;

    const Envelope envelopeOf(layer);
    Random noise(seed);
    Filter filter(layer.Filter, rate, layer.Resonance);
    double phase = 0.0;
    double glide = layer.Pitch;
    for (std::int64_t frame = first; frame < last; ++frame, glide *= glideFactor) {
        const double time = static_cast<double>(frame - first) / rate;
        double pitch = glide;
        double envelope = 0.0;
        if (notes.empty()) {
            envelope = envelopeOf.At(time, span);
        } else {
            // With a `Step` of 0.25 and three notes, 1.1 seconds gives 4 steps, so the second note
            // plays, 0.1 seconds into its own envelope.
            const double steps = std::floor(time / step);
            const std::optional<double>& note = notes[static_cast<std::size_t>(steps) % notes.size()];
            envelope = note ? envelopeOf.At(time - steps * step, step) : 0.0;
            pitch *= note.value_or(1.0);
        }
        if (vibrato > 0.0) {
            pitch *= std::exp2(vibrato * std::sin(vibratoRate * time));
        }
        // The phase is summed frame by frame, not taken from the time, so a change of pitch bends
        // the wave without a jump. Wrapping keeps it in the one cycle that Oscillator expects.
        phase += pitch / rate;
        phase -= std::floor(phase);

        // At a noise share of 0.25 the waveform keeps 0.75; a layer whose wave is noise has a
        // share of 1 and skips the oscillator.
        double wave = noiseShare < 1.0 ? Oscillator(layer.Wave, phase) * (1.0 - noiseShare) : 0.0;
        if (noiseShare > 0.0) {
            wave += (2.0 * noise.NextDouble() - 1.0) * noiseShare;
        }
        // Counted from the layer's own start, so the filter is tuned before its first sample;
        // untuned, its zero coefficients would give silence.
        if ((frame - first) % FramesPerFilterUpdate == 0) {
            filter.Tune(Glide(layer.Cutoff, cutoffTo, time / span));
        }
        // Starts at full level and dips to 1 - `Tremolo`: a depth of 0.4 swings between 1 and 0.6.
        const double swell = tremolo > 0.0 ? 1.0 - tremolo * (0.5 - 0.5 * std::cos(tremoloRate * time)) : 1.0;
        mix[static_cast<std::size_t>(frame)] += filter(wave) * envelope * swell * volume;
    }
}

std::vector<std::int16_t> ToSamples(const std::vector<double>& mix, double volume) {
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [volume](double value) {
        // Clamped before the cast, so a loud mix flattens at full scale instead of overflowing 16
        // bits: 1.5 gives 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(value * volume, -1.0, 1.0) * FullScale));
    });
    return samples;
}

// At least one frame, so SpokenLine can divide by the length.
std::size_t FrameCount(float seconds, int rate) {
    return static_cast<std::size_t>(std::max<std::int64_t>(std::llround(static_cast<double>(seconds) * rate), 1));
}

/// The line at the recipe's rate, said fast enough to fit if it can be, and cut to `frames`.
std::optional<std::vector<double>> SpokenLine(const SoundRecipe& recipe, std::size_t frames) {
    int wordsPerMinute = recipe.WordsPerMinute;
    std::optional<AudioSamples> spoken = Speech::Say(recipe.Speak, recipe.Voice.Name, wordsPerMinute);
    if (!spoken) {
        return std::nullopt;
    }
    const double seconds = static_cast<double>(frames) / recipe.Rate;
    // The first try measures the line. If it takes 3 seconds at 160 words a minute and the clip
    // has 2, it is said again at 160 * 1.5 = 240, or at the fastest rate if that is lower. There
    // is no third try; what still runs over is cut.
    if (const double tooLong = spoken->Seconds() / seconds; tooLong > 1.0 && wordsPerMinute < Speech::FastestRate) {
        wordsPerMinute = std::min(static_cast<int>(std::ceil(wordsPerMinute * tooLong)), Speech::FastestRate);
        spoken = Speech::Say(recipe.Speak, recipe.Voice.Name, wordsPerMinute);
        if (!spoken) {
            return std::nullopt;
        }
    }

    // Resampled by straight lines, and scaled so that the loudest sample is at the speech's peak.
    const double ratio = static_cast<double>(spoken->Rate) / recipe.Rate;
    const std::size_t available = spoken->Data.size();
    std::vector<double> line(frames);
    double loudest = 0.0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Speech at 22050 frames a second for a recipe at 24000 moves 0.91875 samples a frame, so
        // frame 10 lies at 9.1875, between samples 9 and 10.
        const double position = static_cast<double>(frame) * ratio;
        const auto index = static_cast<std::size_t>(position);
        // Interpolation needs the next sample too. Once the speech runs out, the rest of the line
        // keeps its zeros.
        if (index + 1 >= available) {
            break;
        }
        const double fraction = position - static_cast<double>(index);
        line[frame] = (spoken->Data[index] * (1.0 - fraction) + spoken->Data[index + 1] * fraction) / FullScale;
        loudest = std::max(loudest, std::abs(line[frame]));
    }
    // Applied to every line, cut or not: at 24000 frames a second the last 1200 frames fade. A
    // line that ends before them has only silence there.
    const double fade = SpeechFadeSeconds * recipe.Rate;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double left = static_cast<double>(frames - frame);
        // A silent line is scaled by 0, which avoids dividing by a loudest sample of 0.
        line[frame] *= (loudest > 0.0 ? SpeechPeak / loudest : 0.0) * std::min(left / fade, 1.0);
    }
    return line;
}

// The release takes the last 0.25 of 0.35 seconds, so the tone fades from 0.1 seconds on while its
// pitch still rises. In a shorter clip AddLayer fits both to the time there is.
SoundLayer Chime() {
    return {.Wave = ESoundWave::Sine,
            .Pitch = {660.0f},
            .PitchTo = RecipeHertz{880.0f},
            .Duration = Bounded<0.001f, 600.0f>{ChimeSeconds},
            .Attack = {0.02f},
            .Release = {0.25f},
            .Volume = {0.3f}};
}

} // namespace

float ReadBoundedNumber(const Json& json, float low, float high) {
    const double number = json.AsDouble();
    if (!(number >= low && number <= high)) {
        throw FormatError(Format("{0} is not from {1} to {2}", json, Describe(low), Describe(high)));
    }
    return static_cast<float>(number);
}

int ReadBoundedNumber(const Json& json, int low, int high) {
    const double number = json.AsDouble();
    // Negated so that NaN, which fails these comparisons, is refused too. The range is checked
    // before the cast, which is undefined for a value that an int cannot hold; 2.0 passes and 2.5
    // throws.
    if (!(number >= low && number <= high) || number != std::floor(number)) {
        throw FormatError(Format("{0} is not a whole number from {1} to {2}", json, low, high));
    }
    return static_cast<int>(number);
}

bool SpeechVoice::ReadContent(const Json& json, ContentReader& /*reader*/) {
    if (!json.IsString()) {
        return false;
    }
    const std::string& name = json.AsString();
    // The empty check comes first because front() needs a letter. Without the cast, a negative
    // char would be undefined for std::isalnum.
    const bool isWellFormed = !name.empty() && name.front() != '-' && std::ranges::all_of(name, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' || letter == '+' || letter == '-';
    });
    if (!isWellFormed) {
        throw FormatError(
            Format("{0} is not the name of a voice (letters, digits, _, + and -, which is not first)", json));
    }
    Name = name;
    return true;
}

// Sums the layers as doubles and clips only at the end, so they may pass full scale together and a
// low `Volume` can still bring them back.
AudioSamples SynthesizeLayers(const SoundRecipe& recipe, float seconds) {
    const std::size_t frames = FrameCount(seconds, recipe.Rate);
    // At 24000 frames a second a loop of 1 second gets 2400 extra frames, and one of 0.2 seconds
    // gets 1200, a quarter of its 4800.
    const std::size_t overlap =
        recipe.Loop ? std::min(static_cast<std::size_t>(LoopOverlapSeconds * recipe.Rate), frames / 4) : 0;
    std::vector<double> mix(frames + overlap);
    for (std::size_t index = 0; index < recipe.Layers.size(); ++index) {
        // Adding the index gives two equal layers different seeds, so their noise is not simply
        // doubled.
        AddLayer(recipe.Layers[index], recipe.Seed + static_cast<int>(index), recipe.Rate, mix);
    }
    // What sounds past the end fades out over the start as the start fades in, so the start follows on from the end.
    for (std::size_t frame = 0; frame < overlap; ++frame) {
        const double share = static_cast<double>(frame) / static_cast<double>(overlap);
        // Frame 0 is wholly mix[frames], the sample that follows the clip's last one, which is
        // what joins the loop.
        mix[frame] = mix[frame] * share + mix[frames + frame] * (1.0 - share);
    }
    mix.resize(frames);
    return {ToSamples(mix, recipe.Volume), 1, recipe.Rate};
}

// Tries speech, then the recipe's layers, then the chime. A spoken line uses neither the layers
// nor the crossfade of a loop.
AudioSamples Synthesize(const SoundRecipe& recipe, float seconds) {
    if (recipe.Speak.empty()) {
        return SynthesizeLayers(recipe, seconds);
    }
    const std::size_t frames = FrameCount(seconds, recipe.Rate);
    if (std::optional<std::vector<double>> line = SpokenLine(recipe, frames)) {
        return {ToSamples(*line, recipe.Volume), 1, recipe.Rate};
    }
    if (!recipe.Layers.empty()) {
        return SynthesizeLayers(recipe, seconds);
    }
    // A copy, so that the chime still follows the recipe's rate, volume and loop.
    SoundRecipe chime = recipe;
    chime.Layers = {Chime()};
    return SynthesizeLayers(chime, seconds);
}

} // namespace Engine
