/*
 * Lists the available languages and switches to the chosen one after a confirmation. The menu
 * turns each text asset into a list entry with a pointer back to itself, which the entry's button
 * uses to report a click. The choice then passes to OptionsLanguageChangeMenu, and only its yes
 * button stores the language and restarts the application.
 */
#include "ui/system/options/OptionsLanguageMenu.h"

#include "app/ApplicationMain.h"
#include "engine/text/Strings.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {
namespace {

LanguageCode LanguageOf(const LocalizeTextAsset& asset) {
    const std::vector<std::string> pieces = Strings::Split(asset.Name(), '_');
    // The code is the second piece of the asset's name, so a name like "Language_de" yields "de".
    // A name without an underscore gives LanguageCode::N.
    return pieces.size() < 2 ? LanguageCode::N
                             : LocalizeTextHelper::LanguageNameToCode(ESystemLanguage::Unknown, pieces[1]);
}

} // namespace

REFLECT(OptionsLanguageListElement, type) {
    type.FIELD(LanguageButton).FIELD(SelectedButtonStyle).HANDLER(OnClickLanguageButton);
}

REFLECT(OptionsLanguageMenu, type) {
    type.FIELD(LanguageList).FIELD(LanguageTextAssets).FIELD(scrollRect);
}

REFLECT(OptionsLanguageChangeMenu, type) {
    type.HANDLER(OnYesClick).HANDLER(OnNoClick);
}

void OptionsLanguageListElement::WhenStarted() {
    if (_Model.LanguageId == LocalizeTextHelper::LanguageID()) {
        LanguageButton->SetStyle(SelectedButtonStyle);
    }
    LanguageButton->SetTitle(Localize(_Model.LanguageName));
}

void OptionsLanguageListElement::OnClickLanguageButton() {
    _Model.LanguageMenuRef->LanguageSelected(_Model.LanguageId);
}

Ref<LocalizeTextAsset> OptionsLanguageMenu::NameOf(LanguageCode language) {
    const auto entry = std::ranges::find(LanguageListData, language, &OptionsLanguageData::LanguageId);
    // Null when no entry has this language, so callers have to check.
    return entry == LanguageListData.end() ? nullptr : entry->LanguageName;
}

void OptionsLanguageMenu::WhenCreated() {
    Super::WhenCreated();
    LanguageListData.clear();
    for (const Ref<LocalizeTextAsset>& asset : LanguageTextAssets) {
        if (asset) {
            LanguageListData.push_back({LanguageOf(*asset), asset, this});
        }
    }
}

void OptionsLanguageMenu::OnShowing() {
    Super::OnShowing();
    if (!LanguageListData.empty()) {
        LanguageList->Show(LanguageListData);
        StartRoutine(ScrollToTop());
    }
}

Routine OptionsLanguageMenu::ScrollToTop() {
    // Inertia is off while the position is set, so that leftover movement cannot carry the list
    // away from the top. It returns one frame later.
    scrollRect->Inertia = false;
    co_yield EndOfFrame;
    co_yield EndOfFrame;
    scrollRect->SetVerticalNormalizedPosition(1);
    co_yield EndOfFrame;
    scrollRect->Inertia = true;
}

void OptionsLanguageMenu::LanguageSelected(LanguageCode language) {
    OptionsLanguageChangeMenu::OpenPopup(language);
    Close();
}

void OptionsLanguageChangeMenu::OpenPopup(LanguageCode language) {
    // Stored before the popup opens, because OnYesClick reads it.
    _CurrentLanguageCode = language;
    Show();
}

void OptionsLanguageChangeMenu::OnYesClick() {
    // The override has to be in place before the restart.
    LocalizeTextHelper::OverrrideLanguageCode(_CurrentLanguageCode);
    Close();
    ApplicationMain::Restart();
}

void OptionsLanguageChangeMenu::OnNoClick() {
    Close();
}

} // namespace Vantreel
