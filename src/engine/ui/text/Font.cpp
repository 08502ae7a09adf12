/*
 * Turns the file names of a font asset into opened faces. GetTypeface does so once and keeps the
 * result, so the names must be set before the first lookup.
 */
#include "engine/ui/text/Font.h"

#include "engine/ui/text/FontFace.h"

namespace Engine {

REFLECT(Font, type) {
    type.FIELD(Regular).FIELD(Bold).FIELD(Italic).FIELD(BoldItalic).FIELD(Fallbacks);
}

Ref<Font> Font::Default() {
    static Ref<Font> font;
    if (!font) {
        font = Create<Font>();
        font->SetName("Default Font");
        font->Bold = font->BoldItalic = "DejaVuSans-Bold.ttf";
    }
    return font;
}

bool Font::HasCharacter(char32_t character) const {
    // Glyph 0 stands for a missing character.
    return GetTypeface().Find(character).Index != 0;
}

const Typeface& Font::GetTypeface() const {
    if (!_Typeface) {
        // An empty name opens Regular, so every style has a face to point to. The pointers stay
        // valid because FontFace keeps what it opens.
        const auto open = [&](const std::string& file) { return &FontFace::Open(file.empty() ? Regular : file); };
        Typeface typeface{.Styles = {open(Regular), open(Bold), open(Italic), open(BoldItalic)}, .Fallbacks = {}};
        std::ranges::transform(Fallbacks, std::back_inserter(typeface.Fallbacks), open);
        _Typeface = std::move(typeface);
    }
    return *_Typeface;
}

} // namespace Engine
