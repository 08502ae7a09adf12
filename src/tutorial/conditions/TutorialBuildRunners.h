#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"
#include "tutorial/TutorialActionRunner.h"
#include "tutorial/conditions/TutorialConfigUI.h"

namespace Vantreel {

class GameItemConfig;

/// The runner of a guided build phase in which the player must place given traps: its conditions run from the build
/// phase on and its steps from the fight on, and the trap menu offers only the traps still to be placed.
class TutorialBuildTrap final : public TutorialActionRunner {
    REFLECTED(TutorialBuildTrap, TutorialActionRunner);

public:
    /// A trap to place, and how many of it.
    struct BuildableCampItem {
        REFLECTED_VALUE(BuildableCampItem);

        Ref<GameItemConfig> _TrapToPlace;
        int _AmountToPlace = 0;
    };

    std::vector<BuildableCampItem> _BuildableCampItems;
    /// Only the first trap still to be placed is offered.
    bool _UnlockSequentially = false;
    /// Every trap is offered again once all are placed.
    bool _UnlockTrapsOnceBuild = false;
    bool _AllowBoosting = false;
    /// Applied when the conditions start.
    TutorialConfigUI::Config _UIConfig;

    /// The trap menu is restricted.
    bool LockAllOtherTraps() const { return !_BuildableCampItems.empty(); }
    /// The traps that the player still has to place, in order.
    std::vector<GameItemConfigIdentifier> TrapsToPlace() const;

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    Routine StartWhenBuilding();
    void LockTraps() const;
};

/// The runner of a guided build phase without trap locks; it hides the action button and the way back when created.
class TutorialBuilding03 final : public TutorialActionRunner {
    REFLECTED(TutorialBuilding03, TutorialActionRunner);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    Routine StartWhenBuilding();
};

} // namespace Vantreel
