/*
 * Finds installed font files, opens them through FreeType and answers questions about their
 * glyphs. Open looks in a cache that lasts as long as the program and constructs a face on a miss.
 * Metrics are read in font units and divided by the em size, so they do not depend on the size
 * that Rasterize last set on the shared face.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr std::array FontFolders = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
constexpr float SubpixelsPerPixel = 64;

std::filesystem::path FindInstalledFont(std::string_view fileName) {
    for (const char* folder : FontFolders) {
        // With an error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, ignored)) {
            if (entry.path().filename() == fileName) {
                return entry.path();
            }
        }
    }
    throw IoError("The font " + std::string(fileName) + " is not installed");
}

FT_F26Dot6 ToSubpixels(float pixels) {
    // FreeType's 26.6 fixed point has 64 steps to a pixel: 12.5 pixels become 800.
    return std::lround(pixels * SubpixelsPerPixel);
}

} // namespace

/// Each face has a library of its own, so that faces can be closed in any order.
struct FontFace::Native {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;

    // Closing the library also closes the face opened from it, so the face needs no call of its
    // own.
    ~Native() { FT_Done_FreeType(Library); }

    // With 2048 units to the em, 1024 units are 0.5.
    float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / Face->units_per_EM; }
};

const FontFace& FontFace::Open(std::string_view fileName) {
    static std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces;
    auto found = faces.find(fileName);
    if (found == faces.end()) {
        // The face is constructed before the insertion, so a font that fails to open leaves no
        // entry and the next call tries again.
        found = faces.emplace(fileName, std::unique_ptr<FontFace>(new FontFace(fileName))).first;
    }
    return *found->second;
}

FontFace::FontFace(std::string_view fileName) : _Native(std::make_unique<Native>()) {
    const auto path = FindInstalledFont(fileName);
    // The order matters: the face needs the library, and the scalable check needs the face. On a
    // throw the member _Native is destroyed and releases what was opened.
    if (FT_Init_FreeType(&_Native->Library) != 0 ||
        FT_New_Face(_Native->Library, path.c_str(), 0, &_Native->Face) != 0 || !FT_IS_SCALABLE(_Native->Face)) {
        throw IoError(path.string() + " is not a scalable font");
    }
}

// Defined here because the unique_ptr can delete Native just where that type is complete.
FontFace::~FontFace() = default;

std::uint32_t FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(_Native->Face, character);
}

float FontFace::Advance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    // Unscaled loading yields font units. On failure the advance stays 0.
    FT_Get_Advance(_Native->Face, glyph, FT_LOAD_NO_SCALE, &advance);
    return _Native->ToEms(advance);
}

float FontFace::Kerning(std::uint32_t left, std::uint32_t right) const {
    FT_Vector kerning{};
    // A negative result pulls the pair together; a pair without kerning gives 0.
    FT_Get_Kerning(_Native->Face, left, right, FT_KERNING_UNSCALED, &kerning);
    return _Native->ToEms(kerning.x);
}

float FontFace::Ascent() const {
    return _Native->ToEms(_Native->Face->ascender);
}

float FontFace::Descent() const {
    // FreeType gives the descender as negative below the baseline, hence the sign.
    return -_Native->ToEms(_Native->Face->descender);
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, float pixelSize, float shift) const {
    // Light hinting only moves outlines vertically, which leaves the unhinted advances right.
    const FT_Face face = _Native->Face;
    // Zero width means the same as the height, and zero resolution means 72 dpi, at which a point
    // is a pixel.
    if (FT_Set_Char_Size(face, 0, ToSubpixels(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Has to happen between loading and rendering, while the glyph is still an outline. A shift of
    // one third becomes 21 of 64 steps.
    FT_Outline_Translate(&face->glyph->outline, ToSubpixels(shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {.Width = static_cast<int>(bitmap.width),
            .Height = static_cast<int>(bitmap.rows),
            .Left = face->glyph->bitmap_left,
            .Top = face->glyph->bitmap_top,
            .Pitch = bitmap.pitch,
            .Pixels = {bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows}};
}

} // namespace Engine
