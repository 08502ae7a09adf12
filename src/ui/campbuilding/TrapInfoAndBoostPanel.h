#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The values of the selected trap, and its boost.
class TrapInfoAndBoostPanel final : public UIMenu<TrapInfoAndBoostPanel> {
    REFLECTED(TrapInfoAndBoostPanel, UIMenu<TrapInfoAndBoostPanel>);
};

} // namespace Vantreel
