#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Enum.h"

namespace Engine {

class FontFace;

FLAGS(EFontStyle, Normal = 0, Bold = 1, Italic = 2);

/// The faces of one family, and those that are asked for the characters it lacks.
struct Typeface {
    struct Glyph {
        const FontFace* Face = nullptr;
        /// 0 when no face has the character.
        std::uint32_t Index = 0;
    };

    /// Indexed by `EFontStyle`; none is null.
    std::array<const FontFace*, 4> Styles{};
    std::vector<const FontFace*> Fallbacks;

    const FontFace& Regular() const { return *Styles.front(); }
    Glyph Find(char32_t character, EFontStyle style = EFontStyle::Normal) const;
};

} // namespace Engine
