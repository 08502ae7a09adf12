/*
 * Gives a clip its samples, either directly through `FromSamples` or from a wave file stored in
 * the asset. `Pack` turns a recipe into that wave file ahead of time, and `ReadWave` decodes it
 * after loading. Both ways of getting samples also set `Length` from them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveFile.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::string_view RecipeKey = "Sound";
constexpr std::string_view WaveKey = "_Wave";
/// The seconds that a clip made from a recipe may last, as long as the recipe's own times may be.
constexpr float ShortestMade = 0.001f;
constexpr float LongestMade = 600.0f;

} // namespace

REFLECT(AudioClip, type) {
    // `_Wave` is reflected so that loading fills it from the key that `Pack` writes; `ReadWave`
    // then runs on the loaded fields.
    type.FIELD(Length).FIELD(Sound).FIELD(_Wave).AfterLoad(&AudioClip::ReadWave);
}

Ref<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> data, int channels, int rate) {
    if (channels != 1 && channels != 2) {
        throw ArgumentError("a clip has one or two channels, not " + std::to_string(channels));
    }
    if (rate <= 0) {
        throw ArgumentError("a clip needs a sample rate above 0, not " + std::to_string(rate));
    }
    // Zero samples would pass the remainder test, so emptiness is tested by itself. Five samples
    // on two channels fail, since the last frame would be half a frame.
    if (data.empty() || data.size() % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentError(std::to_string(data.size()) + " samples are no whole number of frames of " +
                            std::to_string(channels) + " channels");
    }
    const Ref<AudioClip> clip = DataAsset::Create<AudioClip>();
    auto samples = std::make_shared<AudioSamples>(AudioSamples{std::move(data), channels, rate});
    clip->Length = samples->Seconds();
    clip->_Samples = std::move(samples);
    return clip;
}

Json AudioClip::Pack(const Json& description) const {
    Json packed = description;
    // Written as a negated range so that a NaN length, which fails every comparison, is refused
    // too.
    if (Sound && !(Length >= ShortestMade && Length <= LongestMade)) {
        throw FormatError(Format("Length: {0} is not from {1} to {2} seconds, which a clip with a Sound must last",
                                 Length, ShortestMade, LongestMade));
    }
    // The wave is added only if the description itself held the recipe to replace.
    if (Sound && packed.Remove(RecipeKey)) {
        packed.Set(WaveKey, WaveFile::Write(Synthesize(*Sound, Length)));
    }
    return packed;
}

// Without a stored wave, the clip keeps its authored length and has no samples. A damaged wave is
// logged rather than thrown, with the same result, so loading goes on.
void AudioClip::ReadWave() {
    if (_Wave.empty()) {
        return;
    }
    try {
        auto samples = std::make_shared<AudioSamples>(WaveFile::Read(_Wave));
        Length = samples->Seconds();
        _Samples = std::move(samples);
    } catch (const FormatError& error) {
        Log::Error(Format("The clip {0} stays silent: {1}", Name(), error.what()), this);
    }
    _Wave = {};
}

} // namespace Engine
