/*
 * Walks an agent along the marker paths from its spawn data: an entry path once, then a loop path,
 * with one pair for build mode and one for action mode. ActivateNextMarker copies the next marker
 * and starts Move; from there the state handler may pass through exact positioning, waiting for a
 * sync group and an animation or pause before the next marker is taken. Agents meet through the
 * shared NPCSyncGroup, whose member lists SetPath and the sync state keep up to date. Deactivation
 * parks the path and its index, and activation resumes them.
 */
#include "game/actors/npc/NPCBehaviour.h"

#include "engine/physics/Physics.h"
#include "framework/math/GameUtils.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/EngineLayers.h"
#include "game/actors/npc/NPCSyncGroup.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/LevelInstance.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(NPCConfig, type) {}

BEHAVIOUR(NPCBehaviour);

namespace {

// Metres, all compared strictly.
constexpr float WalkNearStopRange = 1.5f;
// An agent that gives up farther than this from a stop skips the stop and goes on to the next
// marker.
constexpr float ArrivedAtStopRange = 3.1f;
// Compared with a squared length, so the distance itself is about 0.32 metres.
constexpr float SyncStandDistanceSq = 0.1f;
constexpr float GroundProbeHeight = 20.0f;
// Starting at a height of 20, the ray reaches down to -30.
constexpr float GroundProbeLength = 50.0f;

/// Seconds.
constexpr float GiveUpMovingAfter = 0.5f;
constexpr float PositionExactlyDuration = 0.3f;
// A marker whose wait is 0 counts as having none.
constexpr float MinWaitDuration = 0.001f;

/// The waiting agents leave so many frames after the last of them has arrived.
constexpr int SyncDelayFrames = 30;
/// Frames between the looks for agents that wait for each other at different places.
constexpr int CrossWaitCheckFrames = 10;

constexpr EMovementFlags StepMovementFlags =
    EMovementFlags::DontCenterWaypointsToLane | EMovementFlags::DontOffsetWaypoints;

} // namespace

// Only the height changes. Where the ray meets no floor override collider, the ground is taken to
// be at 0.
Vector3 NPCBehaviour::SnapToGround(Vector3 pos) {
    const Ray ray({pos.x, GroundProbeHeight, pos.z}, Vector3::Down);
    const auto hit = Physics::Raycast(ray, GroundProbeLength, LayerMask::Of(EngineLayers::FloorOverrideCollider));
    return {pos.x, hit ? hit->Point.y : 0.0f, pos.z};
}

// Behaviour

void NPCBehaviour::OnInit() {
    AgentBehaviour::OnInit();
    _StateHandler.Add(EState::None);
    _StateHandler.Add(EState::Move, nullptr, {this, &NPCBehaviour::StopMovingAtOnce},
                      {this, &NPCBehaviour::UpdateMove});
    _StateHandler.Add(EState::PositionExactly, {this, &NPCBehaviour::OnPositionExactlyActivate},
                      {this, &NPCBehaviour::OnPositionExactlyDeactivate}, {this, &NPCBehaviour::UpdatePositionExactly});
    _StateHandler.Add(EState::SyncWithOthers, {this, &NPCBehaviour::OnSyncWithOthersActivate},
                      {this, &NPCBehaviour::OnSyncWithOthersDeactivate}, {this, &NPCBehaviour::UpdateSyncWithOthers});
    _StateHandler.Add(EState::AnimateAndOrWait, {this, &NPCBehaviour::OnAnimateAndOrWaitActivate}, nullptr,
                      {this, &NPCBehaviour::UpdateAnimateAndOrWait});

    _Userdata = Context().SpawnUserdata.As<NPCMarkerSpawnUserData>();
    // Without marker data no path is started, and IsRunnable stays false.
    if (!_Userdata) {
        return;
    }
    SetPath(ENPCPath::BuildModeEntry, 0);
    if (const Ref<Zombie> zombie = Ref<Agent>(&Context()).As<Zombie>(); zombie && IsDespawnedInActionMode()) {
        zombie->IsHiddenOnMinimap = true;
    }
}

bool NPCBehaviour::IsRunnable() {
    if (!_Userdata) {
        return false;
    }
    // This query also does work: it notices the start of action mode, once, even while the
    // behaviour is inactive. The despawn test has to come afterwards, because OnActionModeStarted
    // may have just despawned the agent.
    if (!_WasActionModeActive && GameMain::IsActive<GS_Action>()) {
        _WasActionModeActive = true;
        OnActionModeStarted();
    }
    return !Context().IsDespawned();
}

void NPCBehaviour::OnActionModeStarted() {
    if (IsDespawnedInActionMode()) {
        Context().Despawn(true);
        return;
    }
    // A parked walk takes up the fight's path when the behaviour is active again, and not the path that it left.
    if (_PathWasPaused && !IsActive()) {
        _PausedPath = ENPCPath::ActionModeEntry;
        _PausedPathIndex = 0;
        return;
    }
    SetPath(ENPCPath::ActionModeEntry, 0);
}

void NPCBehaviour::OnActivate() {
    AgentBehaviour::OnActivate();
    // The flag stays set after the first pause. That is why OnActionModeStarted also asks IsActive
    // to tell a parked walk from a resumed one.
    if (_PathWasPaused) {
        SetPath(_PausedPath, _PausedPathIndex);
    }
}

void NPCBehaviour::OnDeactivate() {
    AgentBehaviour::OnDeactivate();
    // Path and index must be saved before SetPath, which overwrites both. The empty path also
    // takes the agent out of its sync groups, so that the others do not wait for it.
    _PausedPath = _Path;
    _PausedPathIndex = _CurrentMarkerIndex;
    _PathWasPaused = true;
    SetPath(ENPCPath::None, 0);
}

void NPCBehaviour::OnUpdate() {
    AgentBehaviour::OnUpdate();
    const Vector3 position = Position();
    SetPosition({position.x, SnapToGround(position).y, position.z});
    _StateHandler.Update();
}

bool NPCBehaviour::IsDespawnedInActionMode() const {
    // The first marker of the build mode entry path decides for the whole agent; the flag on later
    // markers is not read.
    return _Userdata && !_Userdata->BuildModeEntryMarkers.empty() &&
           _Userdata->BuildModeEntryMarkers.front().DespawnInActionMode;
}

bool NPCBehaviour::HasAnimationOrWait() const {
    return _CurrentMarker.Animation.HasAny() || _CurrentMarker.WaitDuration > MinWaitDuration;
}

// Paths

const NPCBehaviour::Path* NPCBehaviour::PathOf(ENPCPath path) const {
    if (!_Userdata) {
        return nullptr;
    }
    switch (path) {
    case ENPCPath::BuildModeEntry:
        return &_Userdata->BuildModeEntryMarkers;
    case ENPCPath::BuildModeLoop:
        return &_Userdata->BuildModeLoopMarkers;
    case ENPCPath::ActionModeEntry:
        return &_Userdata->ActionModeEntryMarkers;
    case ENPCPath::ActionModeLoop:
        return &_Userdata->ActionModeLoopMarkers;
    default:
        return nullptr;
    }
}

void NPCBehaviour::SetPath(ENPCPath markers, int firstMarkerIndex) {
    const int first = std::max(firstMarkerIndex, 0);
    _Path = markers;
    // Old memberships go first, or an agent that repeats its loop would be counted once more in
    // each round.
    LeaveSyncGroups();
    if (const Path* path = PathOf(markers)) {
        for (const NPCMarkerData& step : *path) {
            if (step.SyncGroup) {
                // The agent joins the groups of all the path's markers at once, and so counts as
                // expected at a meeting point long before it gets there.
                _LinkedToSyncTrackers.push_back(step.SyncGroup);
                step.SyncGroup->Members.push_back(&Context());
            }
        }
    }
    // ActivateNextMarker adds one first: a start at 0 is stored as -1 and becomes 0 again.
    _CurrentMarkerIndex = first - 1;
    ActivateNextMarker();
}

void NPCBehaviour::LeaveSyncGroups() {
    const Ref<Agent> agent = &Context();
    for (const Shared<NPCSyncGroup>& group : std::exchange(_LinkedToSyncTrackers, {})) {
        std::erase(group->Members, agent);
        std::erase(group->WaitingMembers, agent);
    }
}

void NPCBehaviour::ActivateNextMarker() {
    ++_CurrentMarkerIndex;
    const Path* path = PathOf(_Path);
    if (!path || _CurrentMarkerIndex >= std::ssize(*path)) {
        FinishedPath();
        return;
    }
    // The old state has to end before `_CurrentMarker` changes, since leaving the sync state reads
    // the marker's group to remove the agent from it.
    _StateHandler.Switch(EState::None, false);
    _CurrentMarker = (*path)[_CurrentMarkerIndex];
    _StateHandler.Switch(EState::Move, false);
}

void NPCBehaviour::FinishedPath() {
    _StateHandler.Switch(EState::None, false);
    if (_Path == ENPCPath::BuildModeEntry) {
        SetPath(ENPCPath::BuildModeLoop, 0);
    } else if (_Path == ENPCPath::ActionModeEntry) {
        SetPath(ENPCPath::ActionModeLoop, 0);
    } else if (const Path* path = PathOf(_Path); path && path->size() >= 2) {
        SetPath(_Path, 0);
    }
}

// States

void NPCBehaviour::StopMovingAtOnce() {
    StopMovement(std::nullopt, true);
}

void NPCBehaviour::OnPositionExactlyActivate() {
    _PositionExactlyStartPos = Position();
    _PositionExactlyStartRot = Rotation();
}

void NPCBehaviour::OnPositionExactlyDeactivate() {
    StopMovement(Position() + GetTransform().Forward(), true);
}

void NPCBehaviour::OnSyncWithOthersActivate() {
    if (const Shared<NPCSyncGroup>& group = _CurrentMarker.SyncGroup) {
        // Each arrival starts the group's shared timer, so the timeout counts from the latest one.
        group->Timeout.Start(SyncTimeout);
        group->WaitingMembers.push_back(&Context());
    }
}

void NPCBehaviour::OnSyncWithOthersDeactivate() {
    if (const Shared<NPCSyncGroup>& group = _CurrentMarker.SyncGroup) {
        std::erase(group->WaitingMembers, Ref<Agent>(&Context()));
    }
    StopMovingAtOnce();
}

void NPCBehaviour::OnAnimateAndOrWaitActivate() {
    if (_CurrentMarker.Animation.HasAny()) {
        OverrideAnimationForAFrame();
        PlayAnimation(_CurrentMarker.Animation);
    }
}

void NPCBehaviour::OverrideAnimationForAFrame() const {
    // Covers only the next frame, so UpdateAnimateAndOrWait renews it on each update for as long
    // as the animation is wanted.
    Context().AnimationOverridenUntilFrame = Time::FrameCount() + 1;
}

void NPCBehaviour::UpdateMove() {
    const NPCMarkerData& step = _CurrentMarker;
    SetIsRunning(step.Run && !(step.StopAt && IsInRange(step.Pos, WalkNearStopRange)));
    const MovementResult result = MoveToGoal(step.Pos, StepMovementFlags);
    const bool syncsNearCentre = step.SyncGroup && !step.ExactPositioning;
    // Three things end a walk: the target is reached, movement has failed and the state is older
    // than half a second, or the agent is close enough to its group's centre. The delay keeps a
    // failure in the first moments from skipping the marker.
    const bool arrived = result == MovementResult::ReachTarget ||
                         (result != MovementResult::Ok && _StateHandler.ElapsedTime > GiveUpMovingAfter) ||
                         (syncsNearCentre && IsInRange(step.SyncGroup->Center, SyncRadius));
    if (!arrived) {
        return;
    }
    // A marker without StopAt is only passed through, and its animation, wait and sync group are
    // not used.
    if (step.StopAt) {
        if (!syncsNearCentre && IsInRange(step.Pos, ArrivedAtStopRange)) {
            _StateHandler.Switch(step.ExactPositioning ? EState::PositionExactly : EState::AnimateAndOrWait, false);
            return;
        }
        if (syncsNearCentre && IsInRange(step.SyncGroup->Center, SyncRadius)) {
            _StateHandler.Switch(EState::SyncWithOthers, false);
            return;
        }
    }
    ActivateNextMarker();
}

void NPCBehaviour::UpdatePositionExactly() {
    const NPCMarkerData& step = _CurrentMarker;
    // The slide sets the position directly, so it is dropped if the target is blocked. The agent
    // still goes on to sync or animate from where it stands.
    if (const Ref<LevelInstance> level = LevelInstance::Instance(); level && level->IsBlocked(step.Pos, false)) {
        FinishExactPositioning();
        return;
    }
    // After 0.15 of the 0.3 seconds the share is 0.5. The last step is applied before the state
    // changes.
    const float share = _StateHandler.ElapsedTime / PositionExactlyDuration;
    const float eased = GameUtils::EaseInEaseOut(share);
    SetPosition(Vector3::Lerp(_PositionExactlyStartPos, step.Pos, eased));
    SetRotation(Quaternion::Lerp(_PositionExactlyStartRot, step.Rot, eased));
    if (share >= 1.0f) {
        FinishExactPositioning();
    }
}

void NPCBehaviour::FinishExactPositioning() {
    if (_CurrentMarker.SyncGroup) {
        _StateHandler.Switch(EState::SyncWithOthers, false);
    } else if (HasAnimationOrWait()) {
        _StateHandler.Switch(EState::AnimateAndOrWait, false);
    } else {
        ActivateNextMarker();
    }
}

void NPCBehaviour::UpdateSyncWithOthers() {
    // Copied, because ActivateNextMarker replaces `_CurrentMarker` and a reference into it would
    // then name another group.
    const Shared<NPCSyncGroup> group = _CurrentMarker.SyncGroup;
    if (!_CurrentMarker.ExactPositioning) {
        if (const Vector3 toCentre = group->Center - Position(); toCentre.SqrMagnitude() > SyncStandDistanceSq) {
            MoveInDirection(toCentre);
        } else {
            StopMovingAtOnce();
        }
    }
    const int frame = Time::FrameCount();
    // This test must come before the member count. The first agent to leave shortens
    // WaitingMembers, and the others, updated later in the same frame, would otherwise take the
    // group for incomplete and cancel the start.
    if (group->SyncedOnFrame == frame) {
        if (HasAnimationOrWait()) {
            _StateHandler.Switch(EState::AnimateAndOrWait, false);
        } else {
            ActivateNextMarker();
        }
        return;
    }
    if (group->Timeout.HasEnded()) {
        ActivateNextMarker();
        return;
    }
    // Completeness is checked on each update, so a member that leaves during the countdown cancels
    // it. A complete group sets the frame once: if that happens at frame 100 the agents leave at
    // 130, and until then the frame is not pushed back.
    if (group->WaitingMembers.size() < group->Members.size()) {
        group->SyncedOnFrame = -1;
    } else if (group->SyncedOnFrame < frame) {
        group->SyncedOnFrame = frame + SyncDelayFrames;
    }
    if (frame % CrossWaitCheckFrames == 0) {
        BreakCrossWait(*group);
    }
}

// Settles the case where agents that share several groups wait at different places, each for the
// others. The agent gives up its place if another group on its path has at least as many waiting:
// with 2 here and 3 there it moves on, with 3 here and 2 there it stays.
bool NPCBehaviour::BreakCrossWait(const NPCSyncGroup& group) {
    const Path* path = PathOf(_Path);
    if (!path) {
        return false;
    }
    for (const NPCMarkerData& step : *path) {
        if (step == _CurrentMarker || !step.SyncGroup) {
            continue;
        }
        if (step.SyncGroup->WaitingMembers.size() >= group.WaitingMembers.size()) {
            ActivateNextMarker();
            return true;
        }
    }
    return false;
}

void NPCBehaviour::UpdateAnimateAndOrWait() {
    const NPCMarkerData& step = _CurrentMarker;
    if (step.Animation.HasAny()) {
        OverrideAnimationForAFrame();
    }
    // A wait takes precedence over the animation's length: it can cut the animation short or
    // outlast it. Without a wait, the marker ends when the animation has played through once or is
    // no longer playing.
    if (step.WaitDuration > MinWaitDuration) {
        if (_StateHandler.ElapsedTime > step.WaitDuration) {
            ActivateNextMarker();
        }
        return;
    }
    const Ref<AnimatorWrapper> animator = GetAnimator();
    if (!IsPlaying(step.Animation) || (animator && animator->PlayingAnimationNormalizedTime() >= 1.0f)) {
        ActivateNextMarker();
    }
}

} // namespace Vantreel
