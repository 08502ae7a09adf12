// A wave file as a bundle carries it for a clip, read into samples.

#include "engine/audio/WaveFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    try {
        const AudioSamples samples = WaveFile::Read({reinterpret_cast<const char*>(data), size});
        if (samples.Data.empty() || samples.Data.size() % static_cast<std::size_t>(samples.Channels) != 0) {
            __builtin_trap();
        }
    } catch (const FormatError&) {
    }
    return 0;
}
