#pragma once

#include "ui/menus/UIMenu.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class LocalizeTextAssigner;

/// The yes-or-no question of a sign-in whose platform account and device account do not match. The sign-in waits for
/// the answer, so only the two buttons close it.
class GameCenterPopups final : public UIMenu<GameCenterPopups> {
    REFLECTED(GameCenterPopups, UIMenu<GameCenterPopups>);

public:
    ENUM(EPopupType, Continue, Connect, Switch);

    Ref<TextLabel> Description;
    Ref<TextLabel> Warning;
    Ref<LocalizeTextAssigner> User;
    /// {0} is the player's name at the platform.
    Ref<LocalizeTextAsset> UserName;
    Ref<LocalizeTextAsset> ContinueTitel;
    Ref<LocalizeTextAsset> ContinueText;
    Ref<LocalizeTextAsset> ContinueWarning;
    Ref<LocalizeTextAsset> ConnectTitel;
    Ref<LocalizeTextAsset> ConnectText;
    Ref<LocalizeTextAsset> SwitchTitel;
    Ref<LocalizeTextAsset> SwitchText;

    /// True for yes.
    Delegate<void(bool)> OnClick;

    /// Only `Continue` has a warning.
    void ShowPopup(EPopupType popupType, bool addWarning);
    EPopupType PopupType() const { return _PopupType; }

    void OnYesClick() { Answer(true); }
    void OnNoClick() { Answer(false); }

private:
    void OnShowing() override;
    void OnClickedBackground() override {}
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) override {}

    void Ask(Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> question, std::string_view warning = {}) const;
    void Answer(bool yes);

    EPopupType _PopupType = EPopupType::Continue;
    bool _AddWarning = false;
};

} // namespace Vantreel
