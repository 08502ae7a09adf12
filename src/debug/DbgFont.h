#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The bitmap font of debug drawing: square cells in a fixed order, for the characters below 256.
class DbgFont {
public:
    /// The width and height of a cell, in texels.
    static constexpr float FontSize = 20.0f;

    explicit DbgFont(Vector2 textureSize);

    Vector2 TextureSize() const { return _TextureSize; }

    /// Adds a quad for each glyph to the open batch. Before `matrix` a cell is 1 by 1, with y up.
    void DrawString(std::string_view text, Color color, const Matrix4x4& matrix, Vector2 alignment) const;

private:
    static constexpr char32_t CharacterCount = 256;

    /// In cells.
    static float WidthOf(char32_t character);
    static float CalcLineLength(std::string_view line);

    void DrawLine(std::string_view line, Vector2 pen, const Matrix4x4& matrix) const;

    Vector2 _TextureSize;

    /// Measured from the top of the atlas. All zero for a character without a glyph.
    std::array<Rect, CharacterCount> _LetterUVs;
};

} // namespace Vantreel
