#pragma once

#include "engine/device/SystemLanguage.h"
#include "framework/localization/LocalizeTextAsset.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

/// Chooses the current language, which the text assets read and which outlasts an application restart.
class LocalizeTextHelper {
public:
    LocalizeTextHelper() = delete;

    static constexpr std::string_view PreferredLanguageKey = "Localization.PreferredLanguage";

    /// Keeps the game in English whatever the device or the player asks for.
    static inline bool ForceEnglishLanguage = false;

    /// `N` until `Initialize` has run.
    static LanguageCode LanguageID() { return LocalizeTextAsset::CurrentLanguage(); }
    static void SetLanguageID(LanguageCode code) { LocalizeTextAsset::SetCurrentLanguage(code); }

    /// Takes the language stored by `OverrrideLanguageCode` if it is fully supported, else the device's if that is,
    /// else English; English too while it is forced.
    static void Initialize();

    /// Switches to a language, supported or not, stores it and rewrites every label.
    static void OverrrideLanguageCode(LanguageCode code);

    /// The first language that is `systemLanguage` or has the English name `name`; else `N`.
    static LanguageCode LanguageNameToCode(ESystemLanguage systemLanguage, std::string_view name);

    /// False without a text, or when the label has no assigner.
    static bool AssignLocaText(Ref<TextLabel> label, Ref<LocalizeTextAsset> text);

    /// The texts are authored with the names of the iOS store; on Android these put in that of the Android store.
    static void patchPlatformSpecificGlobalAssetsStrings();
    static void patchPlatformSpecificGameDesignStrings();

    /// Edits the translations of every text below a folder. The assets stay loaded, so that the edit lasts.
    static void replacePlatformSpecificString(std::string_view directory, std::string_view source,
                                              std::string_view replacement);
};

} // namespace Vantreel
