#pragma once

#include "tutorial/TutorialCondition.h"

namespace Vantreel {

class BaseGameItemConfig;

/// The base of the build phase's conditions, with tests of its menus. They read the counters and marks that the
/// building code keeps in `Tutorial`.
class TutorialBuild : public TutorialCondition {
    REFLECTED(TutorialBuild, TutorialCondition);

public:
    /// In the build phase, the trap menu is showing, shown or next, or a trap is selected.
    static bool IsBuildMenuOpen();
    /// The ship's modules, traps or rewards are open, or an item screen opened from the ship.
    static bool IsShipMenuOpen();
    /// An item screen shows the item of exactly that config.
    static bool IsItemMenuVisible(const BaseGameItemConfig* config);
    /// An item screen is open that was not opened from the ship.
    static bool IsTrapUpgradeOpen();

    /// At least the expected barricades and traps have been built.
    static bool CountsMet(int expectedBarricades, int expectedTraps);

protected:
    TutorialBuild() = default;
};

} // namespace Vantreel
