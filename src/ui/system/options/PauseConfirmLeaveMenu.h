#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks, over the pause menu, whether to give the fight up.
class PauseConfirmLeaveMenu final : public UIMenu<PauseConfirmLeaveMenu> {
    REFLECTED(PauseConfirmLeaveMenu, UIMenu<PauseConfirmLeaveMenu>);

public:
    void OnYesClick();
    void OnNoClick();

private:
    void OnClickedBackground() override {}
};

} // namespace Vantreel
