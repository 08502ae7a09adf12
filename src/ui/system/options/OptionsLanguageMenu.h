#pragma once

#include "framework/localization/LocalizeTextAsset.h"
#include "ui/menus/UIListElement.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class OptionsLanguageMenu;
class UIButton;
class UIList;

/// One language that the player can choose.
struct OptionsLanguageData {
    LanguageCode LanguageId = LanguageCode::N;
    Ref<LocalizeTextAsset> LanguageName;
    Ref<OptionsLanguageMenu> LanguageMenuRef;
};

/// The button of one language; the current one has a style of its own.
class OptionsLanguageListElement final : public UIListElement<OptionsLanguageData> {
    REFLECTED(OptionsLanguageListElement, UIListElement<OptionsLanguageData>);

public:
    using Data = OptionsLanguageData;

    Ref<UIButton> LanguageButton;
    Ref<SceneObject> SelectedButtonStyle;

    void OnClickLanguageButton();

private:
    void WhenStarted() override;
    void SetModel(const Data& model) override { _Model = model; }

    Data _Model;
};

/// Lists the languages.
class OptionsLanguageMenu final : public UIMenu<OptionsLanguageMenu> {
    REFLECTED(OptionsLanguageMenu, UIMenu<OptionsLanguageMenu>);

public:
    Ref<UIList> LanguageList;
    /// The languages' names. An asset's own name says which it is: "Language_German".
    std::vector<Ref<LocalizeTextAsset>> LanguageTextAssets;
    Ref<ScrollView> scrollRect;

    /// Empty for a language that is not offered, and until the menu has been created.
    static Ref<LocalizeTextAsset> NameOf(LanguageCode language);

    void LanguageSelected(LanguageCode language);

private:
    void WhenCreated() override;
    void OnShowing() override;
    Routine ScrollToTop();

    static inline std::vector<OptionsLanguageData> LanguageListData;
};

/// Confirms a change of language, which restarts the application.
class OptionsLanguageChangeMenu final : public UIMenu<OptionsLanguageChangeMenu> {
    REFLECTED(OptionsLanguageChangeMenu, UIMenu<OptionsLanguageChangeMenu>);

public:
    static void OpenPopup(LanguageCode language);

    void OnYesClick();
    void OnNoClick();

private:
    void OnClickedBackground() override {}

    static inline LanguageCode _CurrentLanguageCode = LanguageCode::N;
};

} // namespace Vantreel
