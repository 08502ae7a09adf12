/*
 * Finds the glyph for a character by asking the styled face, then the regular one, then the
 * fallbacks in their order; the first nonzero index wins.
 */
#include "engine/ui/text/Typeface.h"

#include "engine/ui/text/FontFace.h"

namespace Engine {

Typeface::Glyph Typeface::Find(char32_t character, EFontStyle style) const {
    const FontFace* styled = Styles.at(ToInt(style));
    for (const FontFace* face : {styled, &Regular()}) {
        if (const auto index = face->GlyphOf(character)) {
            return {face, index};
        }
    }
    for (const FontFace* face : Fallbacks) {
        if (const auto index = face->GlyphOf(character)) {
            return {face, index};
        }
    }
    // The face is set even here, so SetText can ask it for an advance.
    return {styled, 0};
}

} // namespace Engine
