#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks for the player's name.
class EnterPlayernamePopUp final : public UIMenu<EnterPlayernamePopUp> {
    REFLECTED(EnterPlayernamePopUp, UIMenu<EnterPlayernamePopUp>);

public:
    /// The server has answered a change of name. After a refusal the pop-up stays open.
    struct NameChangedSignal {
        std::string PlayerName;
        bool WasSuccess = false;
    };
};

} // namespace Vantreel
