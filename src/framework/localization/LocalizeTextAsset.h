#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// `N` is no language, `EX` proofread English, `PO` Polish, `KR` Korean, `CT` and `CS` the two Chinese scripts.
ENUM(LanguageCode, N, EX, EN, DE, FR, IT, ES, RU, PO, PT, TR, KR, JA, CT, CS, Count);

/// One text in every language. Where a field is a `Ref<LocalizeTextAsset>`, content can write the text in place:
///
///     "Title": "Shop"
///     "Title": {"EN": "Shop", "DE": "Laden"}
class LocalizeTextAsset final : public DataAsset {
    REFLECTED(LocalizeTextAsset, DataAsset);

public:
    /// Puts another text wherever `Key` occurs.
    struct Binding {
        REFLECTED_VALUE(Binding);

        std::string Key;
        Ref<LocalizeTextAsset> Text;
    };

    std::string EX, EN, DE, FR, IT, ES, RU, PO, PT, TR, KR, JA, CT, CS;
    /// Applied in order, each to the result of those before.
    std::vector<Binding> Bindings;
    /// For translators; the game reads neither.
    std::string Help;
    int MaxLength = 0;

    /// The language in which `Text` reads; `N` until the game has chosen one.
    static LanguageCode CurrentLanguage() { return _CurrentLanguage; }
    static void SetCurrentLanguage(LanguageCode code) { _CurrentLanguage = code; }

    /// Looks only at the current language's own slot: a text that falls back to English counts as empty.
    static bool IsNullOrEmpty(Ref<LocalizeTextAsset> text);

    /// In the current language, or else in English, with its bindings applied. Each language is resolved only once.
    const std::string& Text() const;
    std::string ToString() const override { return Text(); }

    /// The slot as authored. A code without a slot reads the English one.
    const std::string& GetSourceString(LanguageCode languageId) const;
    /// Ignores a code without a slot, and does not change what has been resolved already.
    void SetSourceString(LanguageCode languageId, std::string text);

private:
    void SetEnglish(std::string text) { EN = std::move(text); }
    const std::string& GetString(LanguageCode languageId) const;
    std::string ResolveBindings(std::string text) const;

    static inline LanguageCode _CurrentLanguage = LanguageCode::N;

    mutable std::array<std::optional<std::string>, ToInt(LanguageCode::Count)> _Cache;
    mutable bool _IsResolving = false;
};

/// The text as the player reads it; "<missing text>" for a missing asset.
const std::string& Localize(Ref<LocalizeTextAsset> text);

/// The same with its placeholders filled.
template <class First, class... Further>
std::string Localize(Ref<LocalizeTextAsset> format, const First& first, const Further&... further) {
    return Format(Localize(format), first, further...);
}

} // namespace Vantreel
