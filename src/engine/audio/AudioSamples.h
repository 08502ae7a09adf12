#pragma once

#include <cstdint>
#include <vector>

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

} // namespace Engine
