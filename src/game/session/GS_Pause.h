#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class UIButton;

/// The menu of a paused level, and not a phase. However it is closed, the pause ends.
class GS_Pause final : public UIMenu<GS_Pause> {
    REFLECTED(GS_Pause, UIMenu<GS_Pause>);

public:
    Ref<UIButton> BackToMainMenuBtn;
    Ref<SceneObject> BackToGameButton;
    /// Holds the leave button.
    Ref<SceneObject> MainMenuButton;
    /// Always hidden.
    Ref<SceneObject> CheatsButton;

    void OnBackToGame();
    void OnBackToMainMenu();
    void OnClickOptions();
    void OnClickCheats();

private:
    void OnShowing() override;
    void OnClosing() override;
};

} // namespace Vantreel
