/*
 * Caches rasterised glyphs in one texture, packed from left to right on shelves stacked by row.
 * Find returns a known entry or has Add rasterise the glyph, make room and copy the pixels in.
 * When no shelf fits any more, the whole atlas is emptied and the generation goes up.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

/// Empty texels around each glyph, so that filtering does not reach its neighbours.
constexpr int Gap = 1;
constexpr float SizeStepsPerPixel = 4;

} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, float pixelSize, int phase) {
    // Sizes are rounded to quarter pixels so that close ones share an entry: 12.3 becomes 49,
    // which is drawn at 12.25.
    const Key key{&face, glyph, static_cast<int>(std::lround(pixelSize * SizeStepsPerPixel)), phase};
    if (const auto found = _Entries.find(key); found != _Entries.end()) {
        return found->second;
    }
    const Entry entry = Add(key);
    // Inserted after Add, which may clear the map while making room.
    _Entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    const GlyphBitmap bitmap = key.Face->Rasterize(key.Glyph, static_cast<float>(key.QuarterPixels) / SizeStepsPerPixel,
                                                   static_cast<float>(key.Phase) / PhaseCount);
    // Blank glyphs and ones too large for the atlas get an empty entry, which Find stores too, so
    // they are not rasterised again.
    if (bitmap.Width == 0 || std::max(bitmap.Width, bitmap.Height) + 2 * Gap > Size) {
        return {};
    }
    MakeRoom(bitmap.Width + 2 * Gap, bitmap.Height + 2 * Gap);
    const Entry entry{_ShelfX + Gap, _ShelfY + Gap, bitmap.Width, bitmap.Height, bitmap.Left, bitmap.Top};
    for (std::ptrdiff_t row = 0; row < bitmap.Height; ++row) {
        std::copy_n(bitmap.Pixels.begin() + row * bitmap.Pitch, bitmap.Width,
                    _Pixels.begin() + (entry.Y + row) * Size + entry.X);
    }
    // One gap, not two: the next glyph's left gap is this one's right gap.
    _ShelfX += bitmap.Width + Gap;
    _ShelfHeight = std::max(_ShelfHeight, bitmap.Height + Gap);
    ++_Revision;
    return entry;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_ShelfX + width > Size) {
        _ShelfX = 0;
        // The new shelf starts below the tallest glyph of the old one.
        _ShelfY += std::exchange(_ShelfHeight, 0);
    }
    if (_ShelfY + height > Size) {
        StartAgain();
    }
}

void GlyphAtlas::StartAgain() {
    std::ranges::fill(_Pixels, 0);
    _Entries.clear();
    _ShelfX = 0;
    _ShelfY = 0;
    _ShelfHeight = 0;
    ++_Generation;
}

} // namespace Engine
