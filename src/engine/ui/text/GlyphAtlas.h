#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Engine {

class FontFace;

/// The one-channel texture that holds the glyphs on screen, each rasterised at the size it is drawn at. When it is
/// full it starts again from empty.
class GlyphAtlas {
public:
    /// Width and height in texels. Row 0 lies at v = 0.
    static constexpr int Size = 2048;
    /// How many horizontal positions within a pixel a glyph is rasterised for.
    static constexpr int PhaseCount = 3;

    /// Where a glyph lies in the atlas; `Y` is the row of its top edge. A blank glyph has no width.
    struct Entry {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        /// From the pen to the left edge and up to the top edge, in pixels.
        int Left = 0;
        int Top = 0;
    };

    static GlyphAtlas& Instance();

    /// Rasterises the glyph when it is first asked for.
    Entry Find(const FontFace& face, std::uint32_t glyph, float pixelSize, int phase);

    std::span<const std::uint8_t> Pixels() const { return _Pixels; }
    /// Changes whenever the pixels do.
    int Revision() const { return _Revision; }
    /// Changes whenever the atlas starts again, which voids every entry handed out before.
    int Generation() const { return _Generation; }

private:
    struct Key {
        const FontFace* Face;
        std::uint32_t Glyph;
        int QuarterPixels;
        int Phase;

        auto operator<=>(const Key&) const = default;
    };

    Entry Add(const Key& key);
    void MakeRoom(int width, int height);
    void StartAgain();

    std::vector<std::uint8_t> _Pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(Size) * Size);
    std::map<Key, Entry> _Entries;
    int _ShelfX = 0;
    int _ShelfY = 0;
    int _ShelfHeight = 0;
    int _Revision = 0;
    int _Generation = 0;
};

} // namespace Engine
