/*
 * Moves one marker along its own snapped copy of a lane's waypoints. The position follows from the
 * time since the start and not from steps per frame, so uneven frames cause no drift. AttachToLane
 * has to run first, with Speed already set, and builds the running distances that CalcPathSegment
 * searches. Each update then turns the marker and either moves it on or gives it up.
 */
#include "game/level/ZombieLaneEffectMover.h"

#include "framework/content/GameObjectPool.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"

namespace Vantreel {

REFLECT(ZombieLaneEffectMover, type) {
    type.FIELD(Speed);
}

void ZombieLaneEffectMover::AttachToLane(float startTime, ZombieLane& lane, ELevelLayer layer) {
    _AttachedLane = lane;
    _Layer = layer;
    _PathVersion = lane.PathVersion(layer);
    _StartTime = startTime;

    const Ref<LevelInstance> level = LevelInstance::Instance();
    // A marker from the pool may still hold the route of its last use.
    _Waypoints.clear();
    _WaypointDistances.clear();
    for (const Vector3 point : lane.GetWaypoints(layer)) {
        const Vector3 centred = level ? level->SnapToPlacementGrid(point, true) : point;
        // Distances are measured between the snapped points, so the speed stays even on the line
        // that the marker really follows.
        _WaypointDistances.push_back(
            _Waypoints.empty() ? 0.0f : _WaypointDistances.back() + Vector3::Distance(_Waypoints.back(), centred));
        _Waypoints.push_back(centred);
    }

    _LastPathSegment = CalcPathSegment(Time::GameTime());
    _EndOrientation = GetTransform().Rotation();
    if (IsBeforeEnd(_LastPathSegment)) {
        FaceAlongSegment(_LastPathSegment);
        GetTransform().SetPositionAndRotation(PositionAt(_LastPathSegment), _EndOrientation);
    } else if (!_Waypoints.empty()) {
        GetTransform().SetPosition(_Waypoints.back());
    }
    // Equal start and end orientations mean that no turn plays before the first corner, whatever
    // _OrientationUpdateTime still holds.
    _StartOrientation = _EndOrientation;
}

float ZombieLaneEffectMover::CalcPathSegment(float time) const {
    // With distances 0, 4 and 10, a speed of 2 and 3 seconds gone, 6 metres are travelled. That is
    // a third of the way through segment 1, so the result is about 1.33.
    const float travelled = (time - _StartTime) * Speed;
    for (std::size_t index = 0; index + 1 < _WaypointDistances.size(); ++index) {
        const float from = _WaypointDistances[index];
        const float to = _WaypointDistances[index + 1];
        if (travelled <= to) {
            // One whose start lies in the future waits at the first waypoint.
            return static_cast<float>(index) + Math::InverseLerp(from, to, travelled);
        }
    }
    return static_cast<float>(std::ssize(_Waypoints) - 1);
}

void ZombieLaneEffectMover::WhenUpdated() {
    if (!_AttachedLane) {
        return;
    }
    const float now = Time::GameTime();
    const float turned = Math::Clamp01((now - _OrientationUpdateTime) / RotationTime);
    GetTransform().SetRotation(Quaternion::Slerp(_StartOrientation, _EndOrientation, turned));

    const float pathSegment = CalcPathSegment(now);
    // IsBeforeEnd must hold before PositionAt is called, which reads the waypoint after the
    // current one.
    if (!ZombieLane::AreLanesShown() || _AttachedLane->PathVersion(_Layer) != _PathVersion ||
        !IsBeforeEnd(pathSegment)) {
        ReturnToPool();
        return;
    }
    GetTransform().SetPosition(PositionAt(pathSegment));
    if (GetPathSegmentIndex(pathSegment) != GetPathSegmentIndex(_LastPathSegment)) {
        // Starting from the rotation applied above lets a corner reached in mid-turn continue
        // without a jump.
        _StartOrientation = GetTransform().Rotation();
        _OrientationUpdateTime = now;
        FaceAlongSegment(pathSegment);
    }
    _LastPathSegment = pathSegment;
}

bool ZombieLaneEffectMover::IsBeforeEnd(float pathSegment) const {
    return GetPathSegmentIndex(pathSegment) + 1 < std::ssize(_Waypoints);
}

Vector3 ZombieLaneEffectMover::PositionAt(float pathSegment) const {
    const int index = GetPathSegmentIndex(pathSegment);
    return Vector3::Lerp(_Waypoints[index], _Waypoints[index + 1], GetPathSegmentFadeValue(pathSegment));
}

void ZombieLaneEffectMover::FaceAlongSegment(float pathSegment) {
    const int index = GetPathSegmentIndex(pathSegment);
    // Snapping can put two neighbouring waypoints on the same spot. Such a segment has no
    // direction, so the former orientation stays.
    if (_Waypoints[index] != _Waypoints[index + 1]) {
        _EndOrientation = Quaternion::LookRotation(_Waypoints[index + 1] - _Waypoints[index]);
    }
}

void ZombieLaneEffectMover::ReturnToPool() {
    // Without a lane WhenUpdated does nothing, so the marker rests until it is attached again. If
    // the pool does not take it, it is destroyed.
    _AttachedLane = nullptr;
    if (!GameObjectPool::Return(GetSceneObject())) {
        Destroy(GetSceneObject());
    }
}

} // namespace Vantreel
