/*
 * Draws text as textured quads, one glyph at a time, from a fixed atlas. The constructor works out
 * where each glyph lies in the texture. Drawing then splits the text into lines, measures each to
 * align it, and moves a pen along it in units of one cell. Measuring and drawing share the same
 * widths, which keeps aligned text in place.
 */
#include "debug/DbgFont.h"

#include "engine/rendering/Immediate.h"
#include "engine/text/Utf.h"

namespace Vantreel {
namespace {

/// As in the debug material's texture, from the top.
constexpr std::array<std::u32string_view, 7> AtlasRows{U"ABCDEFGHIJKLMNOP", U"QRSTUVWXYZabcdef", U"ghijklmnopqrstuv",
                                                       U"wxyz0123456789*@", U"ßÖÄÜöäü,.-;: #^+", U"!\"§$%&/()=?|\\<>[",
                                                       U"]{}¹²³°'"};

/// Texels before and between the cells.
constexpr float CellGap = 4.0f;

/// In cells.
constexpr float TabSize = 2.0f;

float CellStart(std::size_t index) {
    // Cells are 24 texels apart: index 2 starts at 4 + 2 * 24 = 52.
    return CellGap + static_cast<float>(index) * (DbgFont::FontSize + CellGap);
}

void DrawGlyph(Rect uv, Vector2 pen, const Matrix4x4& matrix) {
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // The stored rectangle counts from the top but v counts from the bottom, hence the flip.
        // In a texture 256 high, the top row covers v from 232/256 to 252/256.
        Immediate::SetUv({uv.x + corner.x * uv.width, 1.0f - uv.YMax() + corner.y * uv.height});
        Immediate::Vertex(matrix.MultiplyPoint3x4(Vector3(pen + corner)));
    }
}

} // namespace

DbgFont::DbgFont(Vector2 textureSize) : _TextureSize(textureSize) {
    for (std::size_t row = 0; row < AtlasRows.size(); ++row) {
        for (std::size_t column = 0; column < AtlasRows[row].size(); ++column) {
            // The character itself is the index, so a character added to the atlas must be below
            // 256.
            _LetterUVs[AtlasRows[row][column]] = {CellStart(column) / textureSize.x, CellStart(row) / textureSize.y,
                                                  FontSize / textureSize.x, FontSize / textureSize.y};
        }
    }
}

float DbgFont::WidthOf(char32_t character) {
    if (character == U'\t') {
        return TabSize;
    }
    // Characters from 256 up take no room, and DrawLine skips them too.
    return character < CharacterCount ? 1.0f : 0.0f;
}

float DbgFont::CalcLineLength(std::string_view line) {
    float length = 0.0f;
    for (std::size_t index = 0; index < line.size();) {
        // Utf::Next moves the index on, so the loop has no step of its own. "a", a tab and "b" add
        // up to 4.
        length += WidthOf(Utf::Next(line, index));
    }
    return length;
}

void DbgFont::DrawString(std::string_view text, Color color, const Matrix4x4& matrix, Vector2 alignment) const {
    Immediate::SetColor(color);
    const auto lineCount = static_cast<float>(1 + std::ranges::count(text, '\n'));
    // For "ab\nc" and an alignment of (0.5, 0.5), the pen starts at (-1, 0) and then at (-0.5,
    // -1).
    float y = 1.0f - lineCount * alignment.y;
    for (const auto characters : std::views::split(text, '\n')) {
        const std::string_view line(characters.begin(), characters.end());
        DrawLine(line, {-CalcLineLength(line) * alignment.x, y}, matrix);
        y -= 1.0f;
    }
}

void DbgFont::DrawLine(std::string_view line, Vector2 pen, const Matrix4x4& matrix) const {
    for (std::size_t index = 0; index < line.size();) {
        const char32_t character = Utf::Next(line, index);
        // Spaces and tabs get no quad, but the pen still moves past them below.
        if (character < CharacterCount && character != U' ' && character != U'\t') {
            DrawGlyph(_LetterUVs[character], pen, matrix);
        }
        pen.x += WidthOf(character);
    }
}

} // namespace Vantreel
