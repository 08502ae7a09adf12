#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class IslandHorde;

/// Says that the island tutorial's permissions have changed; they are read from `IslandTutorialManager`.
struct UpdateTutorialPermissionsSignal {};

/// Leads a new player through the tutorial island.
class IslandTutorialManager final : public SceneBehaviour {
    REFLECTED(IslandTutorialManager, SceneBehaviour);

public:
    /// The scene's manager, or none.
    static Ref<IslandTutorialManager> Instance();
    /// The player's profile records the tutorial island as finished.
    static bool IsTutorialFinished();
    /// The island has a horde that starts by itself, so that its level is loaded right after the map.
    static bool IsHordeAutoStart();
    static bool IsOnTutorialIsland();
    // True away from the tutorial island; on it, what the tutorial's current action allows.
    static bool AllowIslandHUDButtons();
    static bool AllowGachaBoxButtons();
    static bool AllowCardCollectionButton();
    /// On the tutorial island: the manager is missing, not running, or its step forbids horde fights.
    static bool BlockingHordeFight();

    /// Sets the tutorial up, or leaves the tutorial island and removes the manager when it is finished or skipped.
    Routine Initialize();
    /// Of the active step's horde on its road, from 0 to 1; 0 without an active step.
    float GetHordePosition() const;
    /// The location id of the active step's horde target; empty without an active step.
    std::string GetHordeTarget() const;
    /// Lets the per-frame update run.
    void SetReady();
    /// Chooses the step that fits the island now, and runs its actions from the first.
    void UpdateCurrentTutorialStep();
    /// Lures the tutorial's horde and starts its fight.
    void AutoStartLevel();
    /// A step is active and marks the horde as raiding.
    bool IsHordeRaiding(const IslandHorde& horde) const;
};

} // namespace Vantreel
