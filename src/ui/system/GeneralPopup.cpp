/*
 * Shows one message box from a model and runs the callbacks of its buttons. The Show overloads
 * with loose texts all end in the one that takes a model, and OnShowing turns that model into
 * visible buttons and labels. The model stays in use afterwards: each update reads its pause
 * setting, and Close takes its callback.
 */
#include "ui/system/GeneralPopup.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/util/KeyChainWrapper.h"
#include "framework/util/TimeScaleManager.h"
#include "ui/menus/UIButton.h"
#include "ui/system/PopupActions.h"

namespace Vantreel {
namespace {

// The two error codes are tested first and so outrank the status range: PlayerAlreadyLoggedIn with
// a server error still offers only Restart. Another code with a server error gives 4 | 8 = 12,
// Restart and Support, and everything else gives Ok.
GeneralPopup::Button ButtonsFor(const ErrorResult<BackendErrorCode>& error) {
    using enum GeneralPopup::Button;
    if (error.ErrorCode() == BackendErrorCode::PlayerAlreadyLoggedIn ||
        error.ErrorCode() == BackendErrorCode::ClientGameConfigOutdated) {
        return Restart;
    }
    return error.StatusCodeRange() == StatusCodeRange::ServerError ? Restart | Support : Ok;
}

} // namespace

REFLECT(GeneralPopup, type) {
    type.FIELD(MsgBodyTxt).FIELD(DetailsPanel).FIELD(DebugDetailTitleTxt).FIELD(DebugDetailBodyTxt);
    type.FIELD(OkButton).FIELD(IgnoreButton).FIELD(RestartButton).FIELD(SupportButton).FIELD(DebugDetailButton);
    type.FIELD(CustomButtonA).FIELD(CustomButtonB);
    type.HANDLER(OkWithPollClicked).HANDLER(RestartClicked).HANDLER(IgnoreClicked).HANDLER(SupportClicked);
    type.HANDLER(ClearKeyChainClicked);
}

// Title and message depend on the code alone, while the buttons also depend on the status range.
// The other members keep their defaults, so the pop-up pauses the game and has no callbacks.
GeneralPopupModel GeneralPopupModel::From(const ErrorResult<BackendErrorCode>& error) {
    return {.Buttons = ButtonsFor(error),
            .Title = GlobalLocalizationConfigs::BackendErrorToTitle(error.ErrorCode()),
            .Message = GlobalLocalizationConfigs::BackendErrorToMessage(error.ErrorCode())};
}

// With no flags set, the custom button A is the only button that this overload can show.
void GeneralPopup::Show(std::string title, std::string message, std::string button, Callback<void()> buttonCallback) {
    Show(Button::None, std::move(title), std::move(message), std::move(button), std::move(buttonCallback));
}

void GeneralPopup::Show(Button buttonFlags, std::string title, std::string message, std::string button,
                        Callback<void()> buttonCallback) {
    Show(buttonFlags, std::move(title), std::move(message), "", "", std::move(button), std::move(buttonCallback));
}

void GeneralPopup::Show(Button buttonFlags, std::string title, std::string message, std::string detailsTitle,
                        std::string detailsMessage, std::string button, Callback<void()> buttonCallback) {
    Show({.Buttons = buttonFlags,
          .Title = std::move(title),
          .Message = std::move(message),
          .OnButtonA = std::move(buttonCallback),
          .DetailsTitle = std::move(detailsTitle),
          .DetailsMessage = std::move(detailsMessage),
          .ButtonAText = std::move(button)});
}

bool GeneralPopup::IsShown() {
    const Ref<GeneralPopup> popup = Instance();
    return popup && popup->GetSceneObject().ActiveInHierarchy();
}

void GeneralPopup::WhenCreated() {
    Super::WhenCreated();
    // Keeps the object across scene loads, so that a message is not lost when the scene changes
    // under it.
    Utils::SafeDontDestroyOnLoad(GetSceneObject());
}

// The zero scale is added anew on each update, so closing has no pause to undo here.
void GeneralPopup::WhenUpdated() {
    if (!_Model.NoGamePause) {
        TimeScaleManager::AddScale(0);
    }
}

// Disabling the object clears the tag as well as OnHidden does, so that a caller looking for its
// own pop-up does not match one that has gone.
void GeneralPopup::WhenDisabled() {
    Tag = {};
}

void GeneralPopup::OnShowing(const Model& model) {
    Super::OnShowing(model);
    Tag = model.Tag;

    SetActive(IgnoreButton, false);
    // A button shows when its whole flag is set. With Buttons = 12, Restart gives 12 & 4 = 4 and
    // shows, while Ok gives 12 & 1 = 0 and stays hidden.
    SetActive(OkButton, model.ShowButton(Button::Ok));
    SetActive(RestartButton, model.ShowButton(Button::Restart));
    SetActive(SupportButton, model.ShowButton(Button::Support));
    SetActive(DebugDetailButton, model.ShowButton(Button::Details));
    SetActive(DetailsPanel, false);
    DebugDetailTitleTxt->SetText(model.DetailsTitle);
    DebugDetailBodyTxt->SetText(model.DetailsMessage);

    PopupActions::SetUpCustomButton(*CustomButtonA, model.ButtonAText, model.OnButtonA);
    PopupActions::SetUpCustomButton(*CustomButtonB, model.ButtonBText, model.OnButtonB);
    PopupActions::SetTexts(WindowSettings, MsgBodyTxt, model.Title, model.Message);
}

void GeneralPopup::OnHidden() {
    Tag = {};
    Super::OnHidden();
}

void GeneralPopup::Close() {
    Super::Close();
    // OnClose is emptied before it runs, so a second Close cannot run it again, and a callback
    // that shows this pop-up anew does not have its new OnClose wiped afterwards.
    std::exchange(_Model.OnClose, nullptr)();
}

void GeneralPopup::OkWithPollClicked() {
    PopupActions::RefreshData();
    Close();
}

void GeneralPopup::RestartClicked() {
    // Closing first lets OnClose run before the restart begins.
    Close();
    ApplicationMain::Restart();
}

void GeneralPopup::IgnoreClicked() {
    Close();
}

// Leaves the pop-up open, so the player can still choose Restart after visiting the support page.
void GeneralPopup::SupportClicked() {
    PopupActions::OpenSupportPage();
}

void GeneralPopup::ClearKeyChainClicked() {
    KeyChainWrapper::DeleteAll();
}

} // namespace Vantreel
