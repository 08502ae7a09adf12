#pragma once

#include "framework/statemachines/ActivityState.h"
#include "network/errors/ErrorResult.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

class UIButton;

/// The way out that the network error pop-up offers. `Custom` and `ConnectionLost` show the caller's buttons.
ENUM(ENetworkDialogType, Refresh, Relogin, Restart, Custom, ConnectionLost);

/// What one network error pop-up says and offers.
struct NetworkErrorPopupModel {
    ENetworkDialogType DialogType = ENetworkDialogType::Refresh;
    std::string Title{};
    std::string Message{};
    Callback<void()> OnClose{};
    /// A custom button does not close the pop-up by itself.
    Callback<void()> OnButtonA{};
    Callback<void()> OnButtonB{};
    /// An empty title hides its button.
    std::string ButtonAText{};
    std::string ButtonBText{};

    /// The texts of the error's code, and the dialog that fits it.
    static NetworkErrorPopupModel From(const ErrorResult<BackendErrorCode>& error);
};

/// Tells the player that a request has failed. Game time stands still beneath it.
class NetworkErrorPopup final : public UIMenu<NetworkErrorPopup, NetworkErrorPopupModel> {
    REFLECTED(NetworkErrorPopup, UIMenu<NetworkErrorPopup, NetworkErrorPopupModel>);

public:
    using Model = NetworkErrorPopupModel;
    using DialogType = ENetworkDialogType;

    Ref<TextLabel> MsgBodyTxt;
    ActivityStateProperty<DialogType> State;
    /// Both are always hidden.
    Ref<SceneObject> IgnoreButton;
    Ref<SceneObject> DebugDetailButton;
    Ref<UIButton> CustomButtonA;
    Ref<UIButton> CustomButtonB;

    using Super::Show;
    // A custom dialog with one button.
    static void Show(std::string titleText, std::string messageText, std::string buttonText,
                     Callback<void()> buttonCallback);
    static void Show(Ref<LocalizeTextAsset> titleText, Ref<LocalizeTextAsset> messageText,
                     Ref<LocalizeTextAsset> buttonText, Callback<void()> buttonCallback);
    static void Show(const WeakAssetReference& titleText, const WeakAssetReference& messageText,
                     const WeakAssetReference& buttonText, Callback<void()> buttonCallback);

    static DialogType GetDialogType(const ErrorResult<BackendErrorCode>& error);
    DialogType GetDialogType() const { return _State.State(); }

    void Close() override;

    void OkWithPollClicked();
    void RestartClicked();
    void IgnoreClicked();
    void SupportClicked();
    void ClearKeyChainClicked();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing(const Model& model) override;

    ActivityState<DialogType> _State;
};

} // namespace Vantreel
