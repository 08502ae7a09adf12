#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {

/// A size that may depend on the label's font size.
struct TextSize {
    float Factor = 1;
    float Offset = 0;

    float For(float fontSize) const { return std::max(0.0f, fontSize * Factor + Offset); }
};

/// The colour that tags give to a stretch of text.
struct TextColor {
    /// Absent for the label's own colour.
    std::optional<Color> Override;
    float Alpha = 1;

    /// The label's alpha always counts, so that fading a label fades its coloured words too.
    Color For(Color labelColor) const;
};

/// A character with the look that the tags before it gave it.
struct StyledCharacter {
    char32_t Code = 0;
    EFontStyle Style = EFontStyle::Normal;
    TextSize Size;
    TextColor Tint;
};

/// Replaces `result` with the characters of a UTF-8 text. With `readTags` it understands `<b>`, `<i>`, `<br>`,
/// `<color=#RRGGBB[AA]>` (also `<#RRGGBB>` and plain colour names), `<alpha=#AA>` and `<size=40>` (also `150%`, `+4`,
/// `-4`), and their closing forms. Anything else in angle brackets is shown as it stands.
void ParseRichText(std::string_view text, bool readTags, EFontStyle style, std::vector<StyledCharacter>& result);

} // namespace Engine
