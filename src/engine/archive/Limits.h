#pragma once

#include <cstddef>

namespace Engine {

/// Archives are unpacked in memory, so a small download must not be able to ask for any amount of it.
inline constexpr std::size_t MaxUnpackedBytes = std::size_t{1} << 30;

} // namespace Engine
