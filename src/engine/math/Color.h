/*
 * Holds colours as floats for arithmetic and as bytes for storage. The operators of `Color` go
 * through `Vector4`, so they treat alpha like the other channels, and nothing here limits their
 * results to 0 to 1. `Color32` turns into `Color` implicitly, but the way back, which clamps and
 * rounds, has to be written out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace Engine {

/// A colour with channels from 0 to 1. Transparent black by default.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Zero for a default colour only; the constructor that takes three channels makes an opaque
    // one.
    float a = 0.0f;

    static const Color Clear, Black, Gray, White, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 rgba) : r(rgba.x), g(rgba.y), b(rgba.z), a(rgba.w) {}

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white gives 1 and a grey gives its own level. Alpha plays no
    // part.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// "RGBA(1.000, 0.500, 0.000, 1.000)".
    std::string ToString() const;
    /// "FF8000" or "FF8000FF".
    std::string ToHex(bool withAlpha = false) const;

    // Alpha is added as well: the sum of two opaque colours has an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) { return Color(x.ToVector4() + y.ToVector4()); }
    friend constexpr Color operator-(Color x, Color y) { return Color(x.ToVector4() - y.ToVector4()); }
    // Channel by channel, as for a tint: white leaves the other colour as it is, and `Gray * Red`
    // is a half-bright red with alpha 1.
    friend constexpr Color operator*(Color x, Color y) { return Color(Vector4::Scale(x.ToVector4(), y.ToVector4())); }
    // Scales alpha too, so `Red * 0.5f` is half transparent. Follow it with `WithAlpha` to darken
    // a colour alone.
    friend constexpr Color operator*(Color color, float factor) { return Color(color.ToVector4() * factor); }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }
    friend constexpr Color operator/(Color color, float divisor) { return Color(color.ToVector4() / divisor); }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    /// As tolerant as the comparison of vectors.
    friend constexpr bool operator==(Color x, Color y) { return x.ToVector4() == y.ToVector4(); }

    // A `t` outside 0 to 1 goes past the ends: a channel from 0.2 to 0.6 reaches 0.8 at 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
    /// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> ParseHex(std::string_view text);
};

// The constants are defined down here because a class is incomplete within its own body and cannot
// have constexpr members of its own type there. `inline` lets many sources include them.
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::White{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f};
// Not the pure mix of red and green: green is a little lower and blue a little above 0.
inline constexpr Color Color::Yellow{1.0f, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f};

/// A colour with one byte a channel, as textures and meshes store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    // Opaque unless told otherwise, whereas a default `Color32` has alpha 0.
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    /// Clamps and rounds each channel.
    explicit Color32(Color color);

    // 255 gives exactly 1, and converting the result back yields the same bytes.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // Exact, unlike the tolerant comparison of `Color`.
    friend constexpr bool operator==(Color32, Color32) = default;
    std::string ToString() const;
};

} // namespace Engine
