#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSamples.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/PackedAsset.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// A recording. The silent simulation needs only its length; a clip with samples can also be heard. Content gives
/// a clip a recipe, from which packing makes its samples.
class AudioClip final : public DataAsset, public IPackedAsset {
    REFLECTED(AudioClip, DataAsset);

public:
    /// Seconds at pitch 1; it follows from the samples where there are some.
    float Length = 1.0f;
    /// How packing makes the samples, for the whole `Length`.
    std::optional<SoundRecipe> Sound;

    /// Null for a clip that has only a length.
    const std::shared_ptr<const AudioSamples>& Samples() const { return _Samples; }

    /// A new clip of these samples. Throws an `ArgumentError` unless there are one or two channels, a rate above 0 and
    /// a whole number of frames, at least one.
    static Ref<AudioClip> FromSamples(std::vector<std::int16_t> data, int channels, int rate);

    /// The description with the samples of the recipe in place of the recipe.
    Json Pack(const Json& description) const override;

private:
    void ReadWave();

    /// A wave file, as packing leaves it in the bundle; emptied once it has been read.
    std::string _Wave;
    std::shared_ptr<const AudioSamples> _Samples;
};

} // namespace Engine
