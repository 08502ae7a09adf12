#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Tells the player that the last island is finished; its OK button closes it.
class EndOfContentPopup final : public UIMenu<EndOfContentPopup> {
    REFLECTED(EndOfContentPopup, UIMenu<EndOfContentPopup>);

public:
    void EXTERN_OnOKClicked() { Close(); }
};

} // namespace Vantreel
