#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The stable hash of a name, shared by animator states, shader properties and asset tables: the CRC-32 of its bytes.
/// The empty name gives 0.
constexpr std::int32_t NameHash(std::string_view name) {
    constexpr std::uint32_t Polynomial = 0xEDB88320u;
    std::uint32_t crc = ~0u;
    for (const char character : name) {
        crc ^= static_cast<std::uint8_t>(character);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1u) != 0 ? Polynomial : 0u);
        }
    }
    return static_cast<std::int32_t>(~crc);
}

} // namespace Engine
