/*
 * Picks a text's slot for the current language, falls back to English, fills in its bindings and
 * keeps the result. `Text` drives this: a cache miss goes through `GetString` to
 * `ResolveBindings`, which calls `Text` on each bound asset in turn. Source strings must therefore
 * be set before the first read in their language.
 */
#include "framework/localization/LocalizeTextAsset.h"

#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

using Asset = LocalizeTextAsset;

/// In the order of the codes, from `EX` on.
constexpr std::array Slots = {&Asset::EX, &Asset::EN, &Asset::DE, &Asset::FR, &Asset::IT, &Asset::ES, &Asset::RU,
                              &Asset::PO, &Asset::PT, &Asset::TR, &Asset::KR, &Asset::JA, &Asset::CT, &Asset::CS};

bool HasSlot(LanguageCode code) {
    return code >= LanguageCode::EX && code < LanguageCode::Count;
}

LanguageCode SlotCodeOf(LanguageCode code) {
    return HasSlot(code) ? code : LanguageCode::EN;
}

std::string Asset::* SlotOf(LanguageCode code) {
    // The array starts at `EX`, so the code is counted from there: `DE` is two codes later and
    // gives index 2, the third entry.
    return Slots[ToInt(SlotCodeOf(code)) - ToInt(LanguageCode::EX)];
}

} // namespace

REFLECT(LocalizeTextAsset::Binding, type) {
    type.FIELD(Key).FIELD(Text);
}

REFLECT(LocalizeTextAsset, type) {
    type.FIELD(EX).FIELD(EN).FIELD(DE).FIELD(FR).FIELD(IT).FIELD(ES).FIELD(RU);
    type.FIELD(PO).FIELD(PT).FIELD(TR).FIELD(KR).FIELD(JA).FIELD(CT).FIELD(CS);
    // A text written as a bare string goes through `SetEnglish` and leaves the other slots as they
    // are.
    type.FIELD(Bindings).FIELD(Help).FIELD(MaxLength).Shorthand("$value", &Self::SetEnglish);
}

bool LocalizeTextAsset::IsNullOrEmpty(Ref<LocalizeTextAsset> text) {
    return !text || text->GetSourceString(CurrentLanguage()).empty();
}

const std::string& LocalizeTextAsset::Text() const {
    // Maps a code without a slot first, so that `N` shares the cache entry of `EN`.
    const LanguageCode language = SlotCodeOf(CurrentLanguage());
    std::optional<std::string>& resolved = _Cache[ToInt(language)];
    if (!resolved) {
        resolved = ResolveBindings(GetString(language));
    }
    return *resolved;
}

const std::string& LocalizeTextAsset::GetSourceString(LanguageCode languageId) const {
    return this->*SlotOf(languageId);
}

void LocalizeTextAsset::SetSourceString(LanguageCode languageId, std::string text) {
    if (HasSlot(languageId)) {
        this->*SlotOf(languageId) = std::move(text);
    }
}

const std::string& LocalizeTextAsset::GetString(LanguageCode languageId) const {
    const std::string& translation = GetSourceString(languageId);
    return translation.empty() ? EN : translation;
}

std::string LocalizeTextAsset::ResolveBindings(std::string text) const {
    // Marks this text while its bindings are read. Without the mark, two texts bound to each other
    // would call `Text` in an endless recursion.
    _IsResolving = true;
    for (const Binding& binding : Bindings) {
        if (binding.Key.empty() || !binding.Text) {
            Dbg::Error("Text {0} has a binding without a key or a text", Name());
        } else if (binding.Text->_IsResolving) {
            Dbg::Error("Binding {0} of text {1} leads back to itself", binding.Key, Name());
        } else {
            // Later bindings also see inserted text: with X to Y and then Y to Z, the text "X"
            // ends as "Z".
            text = Strings::Replace(text, binding.Key, binding.Text->Text());
        }
    }
    _IsResolving = false;
    return text;
}

const std::string& Localize(Ref<LocalizeTextAsset> text) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string missing = "<missing text>";
    return text ? text->Text() : missing;
}

} // namespace Vantreel
