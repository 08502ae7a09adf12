#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks whether to quit the game.
class ExitGamePopup final : public UIMenu<ExitGamePopup> {
    REFLECTED(ExitGamePopup, UIMenu<ExitGamePopup>);

public:
    void EXTERN_OnYesPressed();
    void EXTERN_OnNoPressed();
};

} // namespace Vantreel
