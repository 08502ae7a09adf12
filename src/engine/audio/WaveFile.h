#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSamples.h"

namespace Engine {

/// The RIFF wave form of 16-bit samples, which the packer writes into bundles and clips read back.
namespace WaveFile {

std::string Write(const AudioSamples& samples);

/// Throws a `FormatError` for bytes that are truncated, not a wave file, or of another sample format than 16-bit
/// integers in one or two channels. Chunks that it does not know are skipped.
AudioSamples Read(std::string_view bytes);

} // namespace WaveFile

} // namespace Engine
