#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/AudioSamples.h"

namespace Engine {

/// Lines said by the speech program `espeak-ng`, which packing uses where it is installed.
namespace Speech {

constexpr int FastestRate = 450;

/// The line, in one channel; nothing when the program is missing or fails. `voice` names one of its voices and
/// `wordsPerMinute` its speed. The text reaches the program as a file, never as an argument.
std::optional<AudioSamples> Say(std::string_view text, std::string_view voice, int wordsPerMinute);

} // namespace Speech

} // namespace Engine
