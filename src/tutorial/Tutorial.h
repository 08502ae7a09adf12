#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

/// What the tutorial's steps and the rest of the game tell each other. All but `BuildableIsInLevel` start afresh after
/// every scene unload.
class Tutorial {
public:
    Tutorial() = delete;

    static constexpr std::string_view TutorialLevelName = "Tutorial";

    /// Built in the current level.
    static inline int BarricadeCount = 0;
    static inline int TrapCount = 0;
    static inline bool BuildableIsInLevel = false;
    /// The trap overlay asks whether to buy.
    static inline bool IsBuyDecision = false;
    /// The player drags a buildable.
    static inline bool IsDragging = false;
    /// A boost request has succeeded.
    static inline bool TrapUpgraded = false;
    static inline bool AllowTrapBoost = false;
    /// A placement's request is under way.
    static inline bool WaitingForServer = false;
    static inline bool HideIslandHordes = false;
    /// The mission that camp visits use during the current step.
    static inline WeakAssetReference CampVisitTutorialMission;
    /// The item that the current step wants upgraded.
    static inline GameItemConfigIdentifier UpgradeableItem;
    static inline bool UIHideBackToIslandButton = false;
    static inline bool UIHideActionButton = false;
    static inline bool UIHideOpenBuildMenuButton = false;
    static inline bool HideHUD = false;
    /// The only buildable that may be edited, matched without regard to case; none means any.
    static inline std::optional<std::string> SelectableObjectConfigId;

    /// While building or fighting: this is the tutorial level, or a fight of the tutorial's game mode. Elsewhere: the
    /// player is on the tutorial island.
    static bool IsTutorialActive();

    /// False while the tutorial runs and the camp's level is still too low.
    static bool EnableHeroSelection();

    /// Shows or closes the HUD of the current phase as `HideHUD` says.
    static void UISettingsUpdated();

private:
    static void ResetStatics();

    static inline std::optional<bool> _IsTutorialLevel;
};

} // namespace Vantreel
