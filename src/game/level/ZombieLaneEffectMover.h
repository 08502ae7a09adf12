#pragma once

#include "game/level/LevelTypes.h"

namespace Vantreel {

class ZombieLane;

/// Glides a pooled marker along a lane, and gives it back at the end, when the route changes or when lanes are hidden.
class ZombieLaneEffectMover final : public SceneBehaviour {
    REFLECTED(ZombieLaneEffectMover, SceneBehaviour);

public:
    /// Seconds that a turn at a corner takes.
    static constexpr float RotationTime = 0.25f;

    /// Metres per second.
    float Speed = 0.0f;

    void AttachToLane(float startTime, ZombieLane& lane, ELevelLayer layer);
    Ref<ZombieLane> AttachedLane() const { return _AttachedLane; }

    /// The place on the route at a game time: the index of a segment plus the share of it that lies behind.
    float CalcPathSegment(float time) const;
    static int GetPathSegmentIndex(float pathSegment) { return Math::SaturateToInt(pathSegment); }
    static float GetPathSegmentFadeValue(float pathSegment) { return pathSegment - std::trunc(pathSegment); }

private:
    void WhenUpdated() override;

    bool IsBeforeEnd(float pathSegment) const;
    Vector3 PositionAt(float pathSegment) const;
    void FaceAlongSegment(float pathSegment);
    void ReturnToPool();

    Ref<ZombieLane> _AttachedLane;
    ELevelLayer _Layer = ELevelLayer::Default;
    std::uint32_t _PathVersion = 0;
    float _StartTime = 0.0f;
    std::vector<Vector3> _Waypoints;
    /// Metres from the start to each waypoint.
    std::vector<float> _WaypointDistances;
    Quaternion _StartOrientation;
    Quaternion _EndOrientation;
    float _OrientationUpdateTime = 0.0f;
    float _LastPathSegment = 0.0f;
};

} // namespace Vantreel
