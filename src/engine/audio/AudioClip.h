#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Engine {

/// Interleaved 16-bit samples of one or two channels. They never change once made, so clips and the output share them.
struct AudioSamples {
    std::vector<std::int16_t> Data;
    int Channels = 1;
    /// Frames a second.
    int Rate = 0;

    std::size_t Frames() const { return Data.size() / static_cast<std::size_t>(Channels); }
    float Seconds() const { return static_cast<float>(static_cast<double>(Frames()) / Rate); }
};

/// A recording. The silent simulation needs only its length; a clip with samples can also be heard.
class AudioClip final : public DataAsset {
    REFLECTED(AudioClip, DataAsset);

public:
    /// Seconds at pitch 1; it follows from the samples where there are some.
    float Length = 1.0f;

    /// Null for a clip that has only a length.
    const std::shared_ptr<const AudioSamples>& Samples() const { return _Samples; }

    /// A new clip of these samples. Throws an `ArgumentError` unless there are one or two channels, a rate above 0 and
    /// a whole number of frames, at least one.
    static Ref<AudioClip> FromSamples(std::vector<std::int16_t> data, int channels, int rate);

private:
    std::shared_ptr<const AudioSamples> _Samples;
};

} // namespace Engine
