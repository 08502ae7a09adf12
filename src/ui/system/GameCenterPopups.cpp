/*
 * Asks one of three yes-or-no questions and hands the answer to OnClick. ShowPopup stores the
 * question, OnShowing turns it into texts, and both buttons end in Answer.
 */
#include "ui/system/GameCenterPopups.h"

#include "engine/ui/TextLabel.h"
#include "platform/signin/SocialPlatformWrapper.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(GameCenterPopups, type) {
    type.FIELD(Description).FIELD(Warning).FIELD(User).FIELD(UserName);
    type.FIELD(ContinueTitel).FIELD(ContinueText).FIELD(ContinueWarning);
    type.FIELD(ConnectTitel).FIELD(ConnectText).FIELD(SwitchTitel).FIELD(SwitchText);
    type.HANDLER(OnYesClick).HANDLER(OnNoClick);
}

// Both values must be stored before Show, because OnShowing takes no model and reads them from the
// members.
void GameCenterPopups::ShowPopup(EPopupType popupType, bool addWarning) {
    _AddWarning = addWarning;
    _PopupType = popupType;
    Show();
}

void GameCenterPopups::OnShowing() {
    Super::OnShowing();
    User->SetLocaWithArgs(UserName, {SocialPlatformWrapper::Instance().UserData().Name});
    switch (_PopupType) {
    case EPopupType::Continue:
        Ask(ContinueTitel, ContinueText, _AddWarning ? Localize(ContinueWarning) : "");
        break;
    case EPopupType::Connect:
        Ask(ConnectTitel, ConnectText);
        break;
    case EPopupType::Switch:
        Ask(SwitchTitel, SwitchText);
        break;
    }
}

void GameCenterPopups::Ask(Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> question,
                           std::string_view warning) const {
    WindowSettings.SetHeader(title);
    Description->SetText(Localize(question));
    // An empty warning is written too, so that the text of an earlier `Continue` does not stay on
    // the label.
    Warning->SetText(warning);
}

// The listener runs first, while the pop-up is still open.
void GameCenterPopups::Answer(bool yes) {
    OnClick(yes);
    Close();
}

} // namespace Vantreel
