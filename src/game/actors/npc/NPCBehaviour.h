#pragma once

#include "game/actors/AgentBehaviour.h"
#include "game/actors/npc/NPCMarkerSpawnUserData.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

/// Composes an `NPCBehaviour`.
class NPCConfig final : public BehaviourConfig {
    REFLECTED(NPCConfig, BehaviourConfig);
};

/// Which of its four paths an agent walks.
ENUM(ENPCPath, None, BuildModeEntry, BuildModeLoop, ActionModeEntry, ActionModeLoop);

/// The steps of the walk along one marker path.
ENUM(ENPCBehaviourState, None = 0, Move = 1, PositionExactly = 2, SyncWithOthers = 3, AnimateAndOrWait = 4);

/// Walks an agent that a marker has spawned along its paths: the build phase's entry path and then its loop; at the
/// fight's start it despawns or walks the fight's entry path and then its loop. At each step where it is to stop, it
/// places itself, waits for the others of the step's sync group, and plays the step's animation or waits.
class NPCBehaviour final : public Agent::AgentBehaviour {
public:
    using EState = ENPCBehaviourState;
    using Path = NPCMarkerSpawnUserData::Path;

    static constexpr float SyncRadius = 3.5f;
    /// Seconds.
    static constexpr float SyncTimeout = 30.0f;

    /// The ground under a point: the floor colliders' height, or 0 where there are none.
    static Vector3 SnapToGround(Vector3 pos);

    EState State() const { return _StateHandler.CurrentState(); }
    const NPCMarkerData& CurrentMarker() const { return _CurrentMarker; }
    int CurrentMarkerIndex() const { return _CurrentMarkerIndex; }

private:
    bool IsRunnable() override;
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

    void OnActionModeStarted();
    /// Empty for `None`, and once the user data has gone.
    const Path* PathOf(ENPCPath path) const;
    void SetPath(ENPCPath markers, int firstMarkerIndex);
    void ActivateNextMarker();
    void FinishedPath();
    void LeaveSyncGroups();
    bool IsDespawnedInActionMode() const;
    bool HasAnimationOrWait() const;

    void StopMovingAtOnce();
    void OnPositionExactlyActivate();
    void OnPositionExactlyDeactivate();
    void OnSyncWithOthersActivate();
    void OnSyncWithOthersDeactivate();
    void OnAnimateAndOrWaitActivate();

    void UpdateMove();
    void UpdatePositionExactly();
    void FinishExactPositioning();
    void UpdateSyncWithOthers();
    /// Leaves a wait in which agents stand at different sync points for each other.
    bool BreakCrossWait(const NPCSyncGroup& group);
    void UpdateAnimateAndOrWait();
    void OverrideAnimationForAFrame() const;

    EnumStateHandler<EState> _StateHandler;
    Ref<NPCMarkerSpawnUserData> _Userdata;
    std::vector<Shared<NPCSyncGroup>> _LinkedToSyncTrackers;
    /// `None` while the agent stands.
    ENPCPath _Path = ENPCPath::None;
    int _CurrentMarkerIndex = 0;
    NPCMarkerData _CurrentMarker;
    bool _WasActionModeActive = false;
    bool _PathWasPaused = false;
    ENPCPath _PausedPath = ENPCPath::None;
    int _PausedPathIndex = 0;
    Vector3 _PositionExactlyStartPos;
    Quaternion _PositionExactlyStartRot;
};

} // namespace Vantreel
