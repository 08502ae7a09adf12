/*
 * Shows a failed request to the player and offers a way out that depends on the error. From turns
 * an error into a model, with GetDialogType choosing the dialog; the Show overloads here build a
 * custom model instead. OnShowing then spreads the model over the state, the texts and the two
 * custom buttons. The click handlers that end the dialog do so through Close, which runs the
 * model's OnClose.
 */
#include "ui/system/NetworkErrorPopup.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/KeyChainWrapper.h"
#include "framework/util/TimeScaleManager.h"
#include "ui/menus/UIButton.h"
#include "ui/system/PopupActions.h"

namespace Vantreel {

REFLECT(NetworkErrorPopup, type) {
    type.FIELD(MsgBodyTxt).FIELD(State).FIELD(IgnoreButton).FIELD(DebugDetailButton);
    type.FIELD(CustomButtonA).FIELD(CustomButtonB);
    type.HANDLER(OkWithPollClicked).HANDLER(RestartClicked).HANDLER(IgnoreClicked).HANDLER(SupportClicked);
    type.HANDLER(ClearKeyChainClicked);
}

NetworkErrorPopupModel NetworkErrorPopupModel::From(const ErrorResult<BackendErrorCode>& error) {
    return {.DialogType = NetworkErrorPopup::GetDialogType(error),
            .Title = GlobalLocalizationConfigs::BackendErrorToTitle(error.ErrorCode()),
            .Message = GlobalLocalizationConfigs::BackendErrorToMessage(error.ErrorCode())};
}

void NetworkErrorPopup::Show(std::string titleText, std::string messageText, std::string buttonText,
                             Callback<void()> buttonCallback) {
    Show({.DialogType = DialogType::Custom,
          .Title = std::move(titleText),
          .Message = std::move(messageText),
          .OnButtonA = std::move(buttonCallback),
          .ButtonAText = std::move(buttonText)});
}

void NetworkErrorPopup::Show(Ref<LocalizeTextAsset> titleText, Ref<LocalizeTextAsset> messageText,
                             Ref<LocalizeTextAsset> buttonText, Callback<void()> buttonCallback) {
    Show(Localize(titleText), Localize(messageText), Localize(buttonText), std::move(buttonCallback));
}

// The overloads form a chain: references are loaded into assets, assets are localized into
// strings, and the string version builds the model.
void NetworkErrorPopup::Show(const WeakAssetReference& titleText, const WeakAssetReference& messageText,
                             const WeakAssetReference& buttonText, Callback<void()> buttonCallback) {
    Show(titleText.Load<LocalizeTextAsset>(), messageText.Load<LocalizeTextAsset>(),
         buttonText.Load<LocalizeTextAsset>(), std::move(buttonCallback));
}

// The two codes are tested before the status, so they win over it. Otherwise a server error such
// as 503 gives Relogin, and a 404 gives Refresh.
NetworkErrorPopup::DialogType NetworkErrorPopup::GetDialogType(const ErrorResult<BackendErrorCode>& error) {
    if (error.ErrorCode() == BackendErrorCode::ConnectionLost) {
        return DialogType::ConnectionLost;
    }
    if (error.ErrorCode() == BackendErrorCode::ClientGameConfigOutdated) {
        return DialogType::Restart;
    }
    return error.StatusCodeRange() == StatusCodeRange::ServerError ? DialogType::Relogin : DialogType::Refresh;
}

void NetworkErrorPopup::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState(State);
    Utils::SafeDontDestroyOnLoad(GetSceneObject());
}

void NetworkErrorPopup::WhenUpdated() {
    // Repeated at every update for as long as the pop-up is running.
    TimeScaleManager::AddScale(0);
}

void NetworkErrorPopup::OnShowing(const Model& model) {
    Super::OnShowing(model);
    _State.SetState(model.DialogType);
    SetActive(IgnoreButton, false);
    SetActive(DebugDetailButton, false);

    // Other dialogs pass an empty title, which hides both buttons: a Refresh model with the
    // ButtonAText "Retry" still shows none.
    const bool hasCustomButtons =
        model.DialogType == DialogType::Custom || model.DialogType == DialogType::ConnectionLost;
    PopupActions::SetUpCustomButton(*CustomButtonA, hasCustomButtons ? model.ButtonAText : "", model.OnButtonA);
    PopupActions::SetUpCustomButton(*CustomButtonB, hasCustomButtons ? model.ButtonBText : "", model.OnButtonB);
    PopupActions::SetTexts(WindowSettings, MsgBodyTxt, model.Title, model.Message);
}

void NetworkErrorPopup::Close() {
    Super::Close();
    // OnClose is taken out before it runs, so a callback that calls Close again cannot start
    // itself a second time.
    std::exchange(_Model.OnClose, nullptr)();
}

void NetworkErrorPopup::OkWithPollClicked() {
    PopupActions::RefreshData();
    Close();
}

void NetworkErrorPopup::RestartClicked() {
    // Closing first lets OnClose run before the restart.
    Close();
    ApplicationMain::Restart();
}

void NetworkErrorPopup::IgnoreClicked() {
    Close();
}

void NetworkErrorPopup::SupportClicked() {
    PopupActions::OpenSupportPage();
}

void NetworkErrorPopup::ClearKeyChainClicked() {
    // Acts on the key chain alone and leaves the pop-up open.
    KeyChainWrapper::DeleteAll();
}

} // namespace Vantreel
