/*
 * Picks the language at application start, switches it while the game runs, and adapts authored
 * store names to Android. The start and the switch meet in one stored preference:
 * `OverrrideLanguageCode` writes it and `Initialize` reads it. The current language itself lives
 * with the text assets, so it has to be set before any label is refreshed. The patching functions
 * work on loaded assets and do not refresh labels that already show them.
 */
#include "ui/menus/LocalizeTextHelper.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Hooks.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {
namespace {

constexpr std::string_view BuiltInStoreTexts = "Assets/GlobalAssets/Localization/GameCenter/";
constexpr std::string_view GameDesignStoreTexts = "Assets/GameDesign/Localization/GameCenter/";

// `LanguageNameToCode` searches from the top and stops at the first row that fits, so the order
// matters when its two arguments disagree.
constexpr std::pair<ESystemLanguage, LanguageCode> Languages[] = {
    {ESystemLanguage::English, LanguageCode::EN},
    {ESystemLanguage::German, LanguageCode::DE},
    {ESystemLanguage::French, LanguageCode::FR},
    {ESystemLanguage::Italian, LanguageCode::IT},
    {ESystemLanguage::Spanish, LanguageCode::ES},
    {ESystemLanguage::Russian, LanguageCode::RU},
    {ESystemLanguage::Polish, LanguageCode::PO},
    {ESystemLanguage::Portuguese, LanguageCode::PT},
    {ESystemLanguage::Turkish, LanguageCode::TR},
    {ESystemLanguage::Korean, LanguageCode::KR},
    {ESystemLanguage::Japanese, LanguageCode::JA},
    {ESystemLanguage::ChineseSimplified, LanguageCode::CS},
    {ESystemLanguage::ChineseTraditional, LanguageCode::CT},
};

bool IsFullySupported(LanguageCode code) {
    // The range test comes first because a stored preference may be any number. Polish and Turkish
    // have a row in the table and can be set by an override, but `Initialize` does not start in
    // them.
    return code > LanguageCode::N && code < LanguageCode::Count && code != LanguageCode::PO && code != LanguageCode::TR;
}

/// The language that the player chose in the options, as it was stored, which may be any number; `N` for none.
LanguageCode StoredLanguage() {
    return static_cast<LanguageCode>(
        Preferences::GetInt(LocalizeTextHelper::PreferredLanguageKey, ToInt(LanguageCode::N)));
}

} // namespace

HOOK(ApplicationStartMethod, LocalizeTextHelper::Initialize);

// The player's own choice comes before the device's, or it would be lost at the next start.
void LocalizeTextHelper::Initialize() {
    const LanguageCode chosen = StoredLanguage();
    const LanguageCode ofDevice = LanguageNameToCode(Device::Facts().Language, {});
    // No branch here writes the preference, so a player's choice survives a run in forced English
    // and counts again afterwards.
    if (ForceEnglishLanguage) {
        SetLanguageID(LanguageCode::EN);
    } else if (IsFullySupported(chosen)) {
        SetLanguageID(chosen);
    } else {
        SetLanguageID(IsFullySupported(ofDevice) ? ofDevice : LanguageCode::EN);
    }
}

void LocalizeTextHelper::OverrrideLanguageCode(LanguageCode code) {
    if (ForceEnglishLanguage) {
        return;
    }
    // Must come before the loop below, as the assigners read the current language when they
    // compose their text.
    SetLanguageID(code);
    Preferences::SetInt(PreferredLanguageKey, ToInt(code));
    // Inactive labels are included because an assigner does not refresh when it is enabled again;
    // it would come back in the old language.
    for (const Ref<LocalizeTextAssigner>& assigner : FindObjectsOfType<LocalizeTextAssigner>(EInactive::Include)) {
        assigner->OnLanguageChanged();
    }
}

LanguageCode LocalizeTextHelper::LanguageNameToCode(ESystemLanguage systemLanguage, std::string_view name) {
    for (const auto& [language, code] : Languages) {
        // Either match is enough. German together with the name "English" gives `EN`, because the
        // English row is reached first.
        if (language == systemLanguage || EnumName(language) == name) {
            return code;
        }
    }
    return LanguageCode::N;
}

bool LocalizeTextHelper::AssignLocaText(Ref<TextLabel> label, Ref<LocalizeTextAsset> text) {
    // The label is looked at only when there is a text, and must exist then.
    const Ref<LocalizeTextAssigner> assigner = text ? label->GetComponent<LocalizeTextAssigner>() : nullptr;
    if (!assigner) {
        return false;
    }
    assigner->SetLoca(text);
    return true;
}

void LocalizeTextHelper::patchPlatformSpecificGlobalAssetsStrings() {
    if (Device::IsAndroid()) {
        // The replacement does not contain the words it replaces, so a second run finds nothing
        // more to change.
        replacePlatformSpecificString(BuiltInStoreTexts, "Game Center", "Google Play");
    }
}

void LocalizeTextHelper::patchPlatformSpecificGameDesignStrings() {
    if (Device::IsAndroid()) {
        replacePlatformSpecificString(GameDesignStoreTexts, "Game Center", "Google Play");
        replacePlatformSpecificString(GameDesignStoreTexts, "App Store", "Play Store");
    }
}

void LocalizeTextHelper::replacePlatformSpecificString(std::string_view directory, std::string_view source,
                                                       std::string_view replacement) {
    for (const auto& entry : ContentManager::FindAssets(directory, {}, "asset", ESearchOption::AllDirectories)) {
        const auto text = ContentManager::Load<LocalizeTextAsset>(entry);
        if (!text) {
            // An entry that does not load as a text asset is passed over, and the rest are still
            // edited.
            continue;
        }
        for (const LanguageCode code : EnumValues<LanguageCode>()) {
            if (code >= LanguageCode::EN && code <= LanguageCode::CS) {
                text->SetSourceString(code, Strings::Replace(text->GetSourceString(code), source, replacement));
            }
        }
    }
}

} // namespace Vantreel
