#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {

/// A font family, given by the names of installed font files. They are read on first use.
class Font final : public DataAsset {
    REFLECTED(Font, DataAsset);

public:
    /// The font of labels that name none.
    static Ref<Font> Default();

    std::string Regular = "DejaVuSans.ttf";
    /// A style without a file is drawn regular.
    std::string Bold;
    std::string Italic;
    std::string BoldItalic;
    std::vector<std::string> Fallbacks;

    /// The fallbacks count too.
    bool HasCharacter(char32_t character) const;
    const Typeface& GetTypeface() const;

private:
    mutable std::optional<Typeface> _Typeface;
};

} // namespace Engine
