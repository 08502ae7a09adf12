#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

/// The coverage of one glyph. The pixels belong to the face and last until it rasterises the next glyph.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    /// From the pen to the left edge and up to the top edge, in pixels.
    int Left = 0;
    int Top = 0;
    /// Bytes from one row to the one below it.
    int Pitch = 0;
    std::span<const std::uint8_t> Pixels;
};

/// One font file. Measures are unhinted and in ems, so text lays out the same at every screen resolution.
class FontFace {
public:
    /// The face of an installed font file such as "DejaVuSans.ttf", opened once and kept. Throws `IoError` without it.
    static const FontFace& Open(std::string_view fileName);

    ~FontFace();

    /// 0, the face's "missing" glyph, for a character it cannot draw.
    std::uint32_t GlyphOf(char32_t character) const;
    float Advance(std::uint32_t glyph) const;
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    /// Above and below the baseline; both are positive.
    float Ascent() const;
    float Descent() const;

    /// `shift` moves the glyph to the right by a fraction of a pixel.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift) const;

private:
    struct Native;

    explicit FontFace(std::string_view fileName);

    std::unique_ptr<Native> _Native;
};

} // namespace Engine
