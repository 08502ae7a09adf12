#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class UIList;
class WorldWidget;

/// Puts up the panel that tells, until the fight begins, which zombies will come along one lane.
class LaneZombieInfo final : public SceneBehaviour {
    REFLECTED(LaneZombieInfo, SceneBehaviour);

    void WhenStarted() override;
    void WhenUpdated() override;
    void CreatePanel();

    /// Counted from 1.
    int _LaneId = 1;
    /// A template with a `WorldWidget` and a `LaneZombieInfoInstance`.
    WeakAssetReference _ZombieLaneInfoWidget;
    Ref<WorldWidget> _Widget;
    /// Set on the first frame while a panel is still to be made. The level's scene starts frames before the scene of
    /// its state machine, which generates the horde, so the panel waits for the build phase.
    bool _PanelPending = false;
};

/// The list on a lane's panel.
class LaneZombieInfoInstance final : public SceneBehaviour {
    REFLECTED(LaneZombieInfoInstance, SceneBehaviour);

public:
    /// Lists the lane's zombie types, the elites last, and has those that the player has not met introduced. False
    /// without a list or a spawner.
    bool FillWithZombies(int lane);

private:
    Ref<UIList> _UIList;
};

} // namespace Vantreel
