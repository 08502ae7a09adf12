#pragma once

#include "network/errors/OperationErrors.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class TextLabel;
} // namespace Engine

namespace Vantreel {

class UIButton;

/// Asks the player, while the fight stands still, whether the fallen hero should get up again: free while a tutorial
/// grants it, else for gems. Declining, the close button, the back key or the end of the time leave the hero dead,
/// which loses the level.
class RevivePopup final : public UIMenu<RevivePopup> {
    REFLECTED(RevivePopup, UIMenu<RevivePopup>);

public:
    /// Seconds of real time.
    int TimeToRevive = 15;
    Ref<UIButton> ButtonYes;
    Ref<UIButton> ButtonNo;
    /// The seconds left.
    Ref<TextLabel> TimerText;
    /// The server savegame's count of free revives used.
    std::string KeyFreeRevivesUsed = "FreeRevivesUsed";

    void OnYesClick();
    void OnReviveRejected();

    /// Seconds left.
    float TimeLeft() const { return _Timer; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing() override;
    void OnShown() override;
    void OnHidden() override;
    void OnClickedBackground() override {}
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;

    void OnReviveSuccess();
    void OnReviveError(RevivePlayerError error);
    void SetUpPrice();
    void SetButtonsLive(bool live) const;
    void ShowSeconds(int seconds);
    /// A menu that is still coming in ignores a close, so the decision waits until it is in.
    void CloseOnceShown();

    float _Timer = 0.0f;
    /// The whole second last shown.
    int _ShownTime = 0;
    /// A revive request or the shop is pending.
    bool _IsCountdownPause = false;
    bool _WaitingForShop = false;
    bool _FreeRevive = false;
    bool _CloseWhenShown = false;
};

} // namespace Vantreel
