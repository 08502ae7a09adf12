/*
 * Converts colours between float channels, bytes and hex text. Writing goes through `Color32`, so
 * channels outside 0 to 1 are clamped, and parsing gives nothing for text of another length or
 * with other characters.
 */
#include "engine/math/Color.h"

#include <array>
#include <charconv>

#include "engine/text/Format.h"

namespace Engine {
namespace {

// 0.2 becomes 51, and 1.5 becomes 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Math::SaturateToInt(Math::Round(Math::Clamp01(channel) * 255.0f)));
}

} // namespace

Color32::Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

std::string Color::ToHex(bool withAlpha) const {
    const Color32 bytes(*this);
    return Format(withAlpha ? "{0:X2}{1:X2}{2:X2}{3:X2}" : "{0:X2}{1:X2}{2:X2}", int{bytes.r}, int{bytes.g},
                  int{bytes.b}, int{bytes.a});
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = isShort ? 1 : 2;
    // One digit is scaled by 15, so "F" means the same as "FF" and "8" the same as "88".
    const float full = isShort ? 15.0f : 255.0f;
    // Alpha stays 1 when the text has no digits for it.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t index = 0; index < text.size() / width; ++index) {
        const char* digits = text.data() + index * width;
        std::uint8_t value = 0;
        // Parsing stops at the first character that is no hex digit, so the end pointer also
        // exposes a half-valid pair such as "1G".
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) {
            return std::nullopt;
        }
        channels[index] = static_cast<float>(value) / full;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Engine
