#pragma once

#include "network/errors/ErrorResult.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class UIButton;

/// What one general pop-up says and offers.
struct GeneralPopupModel {
    /// `Ignore` shows nothing.
    FLAGS(Button, None = 0, Ok = 1, Ignore = 2, Restart = 4, Support = 8, Details = 16);

    /// By which the caller finds its own pop-up again.
    using Marker = std::variant<std::monostate, BackendErrorCode, std::string>;

    Button Buttons = Button::None;
    std::string Title{};
    std::string Message{};
    /// Runs when one of the pop-up's own buttons closes it, and not on `CloseMenu`.
    Callback<void()> OnClose{};
    /// A custom button does not close the pop-up by itself.
    Callback<void()> OnButtonA{};
    Callback<void()> OnButtonB{};
    std::string DetailsTitle{};
    std::string DetailsMessage{};
    /// An empty label hides its button.
    std::string ButtonAText{};
    std::string ButtonBText{};
    bool NoGamePause = false;
    Marker Tag{};

    /// The texts of the error's code, and the buttons that fit it.
    static GeneralPopupModel From(const ErrorResult<BackendErrorCode>& error);

    bool ShowButton(Button buttonFlag) const { return (Buttons & buttonFlag) == buttonFlag; }
};

/// The message box for notices, questions and fatal errors. It stops game time unless its model says otherwise.
class GeneralPopup final : public UIMenu<GeneralPopup, GeneralPopupModel> {
    REFLECTED(GeneralPopup, UIMenu<GeneralPopup, GeneralPopupModel>);

public:
    using Model = GeneralPopupModel;
    using Button = Model::Button;

    Ref<TextLabel> MsgBodyTxt;
    /// Its button opens it, and each showing starts with it closed.
    Ref<SceneObject> DetailsPanel;
    Ref<TextLabel> DebugDetailTitleTxt;
    Ref<TextLabel> DebugDetailBodyTxt;
    Ref<SceneObject> OkButton;
    Ref<SceneObject> IgnoreButton;
    Ref<SceneObject> RestartButton;
    Ref<SceneObject> SupportButton;
    Ref<SceneObject> DebugDetailButton;
    Ref<UIButton> CustomButtonA;
    Ref<UIButton> CustomButtonB;
    /// The model's, for as long as it is shown.
    Model::Marker Tag;

    using Super::Show;
    static void Show(std::string title, std::string message, std::string button, Callback<void()> buttonCallback);
    static void Show(Button buttonFlags, std::string title, std::string message, std::string button = {},
                     Callback<void()> buttonCallback = {});
    static void Show(Button buttonFlags, std::string title, std::string message, std::string detailsTitle,
                     std::string detailsMessage, std::string button = {}, Callback<void()> buttonCallback = {});

    /// The pop-up exists and its object is active.
    static bool IsShown();

    void Close() override;

    void OkWithPollClicked();
    void RestartClicked();
    void IgnoreClicked();
    void SupportClicked();
    void ClearKeyChainClicked();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDisabled() override;

    void OnShowing(const Model& model) override;
    void OnHidden() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) override {}
};

} // namespace Vantreel
