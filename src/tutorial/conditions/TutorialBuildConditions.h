#pragma once

#include "tutorial/TutorialArrowId.h"
#include "tutorial/conditions/TutorialBuild.h"

namespace Vantreel {

class GameItemConfig;

// The conditions that lead the player through the build phase: open the trap menu, place a barricade and a trap,
// confirm, close the menus, and press the action button. Counts are of `Tutorial::BarricadeCount` and `TrapCount`.

/// Points at the trap menu's button while fewer than the expected barricades and traps stand and the menu is closed.
class TutorialBuildOpenTrapMenu final : public TutorialBuild {
    REFLECTED(TutorialBuildOpenTrapMenu, TutorialBuild);

public:
    int ExpectedBarricadeCount = 0;
    int ExpectedTrapCount = 0;
    TutorialArrowId AdditionalArrowToShow = TutorialArrowId::Arrow_Invalid;
    /// While active, only placed objects of this config may be selected; any when none.
    Ref<GameItemConfig> _LockSelectionTo;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override { return IsBuildMenuOpen(); }
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Points at the barricade in the open trap menu and then at where to place it, until one has been placed.
class TutorialBuildPlaceBarricade final : public TutorialBuild {
    REFLECTED(TutorialBuildPlaceBarricade, TutorialBuild);

public:
    /// The traps that stand when the barricade is due.
    int _TrapCount = 2;

    void Deactivated() override;

protected:
    bool CheckActivation() override;
    /// Also keeps the arrows current while the barricade is being placed.
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;

private:
    bool _ConfirmArrowVisible = false;
};

/// Points at a trap in the open trap menu and then at where to place it, until one more trap stands.
class TutorialBuildPlaceTrap final : public TutorialBuild {
    REFLECTED(TutorialBuildPlaceTrap, TutorialBuild);

public:
    /// The traps that stand when this one is due.
    int _TrapToBuild = 0;
    TutorialArrowId _ArrowId = TutorialArrowId::Arrow_B01_Trap;

    void Deactivated() override;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Points at the confirmation of a placement.
class TutorialBuildConfirmPlacement final : public TutorialBuild {
    REFLECTED(TutorialBuildConfirmPlacement, TutorialBuild);

public:
    int _TrapToBuild = 0;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Once enough stands, asks to close the trap menu.
class TutorialBuildCloseMenu final : public TutorialBuild {
    REFLECTED(TutorialBuildCloseMenu, TutorialBuild);

public:
    int ExpectedBarricadeCount = 0;
    int ExpectedTrapCount = 0;
    TutorialArrowId AdditionalArrowToShow = TutorialArrowId::Arrow_Invalid;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Once enough stands and the menu is closed, shows the action button and points at it.
class TutorialBuildHeroButton final : public TutorialBuild {
    REFLECTED(TutorialBuildHeroButton, TutorialBuild);

public:
    int ExpectedBarricadeCount = 0;
    int ExpectedTrapCount = 0;
    bool ShowArrowIfActive = true;

    void Deactivated() override;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Asks to close the ship's menus, the item screens, or an item screen of another item than `ItemNotToClose`.
class TutorialBuildCloseShipMenu final : public TutorialBuild {
    REFLECTED(TutorialBuildCloseShipMenu, TutorialBuild);

public:
    bool CloseTrapMenu = true;
    Ref<GameItemConfig> ItemNotToClose;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override { return !CheckActivation(); }
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

/// Leads the player to build the expected traps with one hint, and then to close the trap menu with another.
class TutorialBuildPlayerTrap final : public TutorialBuild {
    REFLECTED(TutorialBuildPlayerTrap, TutorialBuild);

public:
    int ExpectedBarricadeCount = 0;
    int ExpectedTrapCount = 0;
    GameplayHint::Setup BuildTrapHint;
    GameplayHint::Setup CloseMenuHint;

    void HideCloseHint();
    void HideBuildHint();
    void Deactivated() override;

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override;
    void ConditionActivated() override;
    void ConditionDeactivated() override;

private:
    void ShowBuildHint();

    bool _Finished = false;
    bool _IsBuildHintVisible = false;
    bool _IsCloseHintVisible = false;
};

/// Points at the instant finish while an upgrade of the level's camp runs.
class TutorialBuildUpgradeSpeedUp final : public TutorialBuild {
    REFLECTED(TutorialBuildUpgradeSpeedUp, TutorialBuild);

protected:
    bool CheckActivation() override;
    bool CheckDeactivation() override { return !CheckActivation(); }
    void ConditionActivated() override;
    void ConditionDeactivated() override;
};

} // namespace Vantreel
