#pragma once

#include "game/level/LevelTypes.h"

namespace Vantreel {

/// One route by which a horde walks from this object's position to the camp, shown as a stream of gliding markers.
class ZombieLane final : public SceneBehaviour {
    REFLECTED(ZombieLane, SceneBehaviour);

public:
    /// The route on one layer. An empty one stands for the default layer's.
    struct Path {
        std::vector<Vector3> Points;
        /// Metres.
        float Length = 0.0f;
        /// Changes with the points.
        std::uint32_t PathVersion = ~0u;
        /// The version that the markers on the lane follow.
        std::uint32_t EffectVersion = ~0u;
        float NextEffectSpawnTime = 0.0f;
        /// Seconds by which its markers lag behind the beat that all lanes share.
        float EffectTimeShiftOffset = 0.0f;
        float MinPlayerDistanceSqr = 0.0f;

        bool IsValid() const { return Points.size() > 1; }
        bool HasPoints(std::span<const Vector3> points) const;
        void SetPoints(std::span<const Vector3> points);
        /// True once after each change.
        bool RefreshEffects() { return std::exchange(EffectVersion, PathVersion) != PathVersion; }
        float FindClosestPointOnPath(Vector3 position, int& segmentId, float stopSqrDistance) const;
    };

    std::string LaneId;
    Vector3 EndPoint;
    Vector3 TriggerCenterA;
    Vector3 TriggerCenterB;
    /// Metres.
    float TriggerRangeA = 0.0f;
    float TriggerRangeB = 0.0f;

    Vector3 StartPoint() const { return GetTransform().Position(); }
    bool IsActive() const { return Enabled() && GetSceneObject().ActiveInHierarchy(); }
    /// Zero without a route.
    Vector3 GetStartDirection() const;

    void UpdateWaypoints(std::span<const Vector3> newWaypoints, ELevelLayer layer);
    const std::vector<Vector3>& GetWaypoints(ELevelLayer layer) const { return _Paths[layer].Points; }
    bool IsPathActive(ELevelLayer layer) const { return _Paths[layer].IsValid(); }
    std::uint32_t PathVersion(ELevelLayer layer) const { return _Paths[layer].PathVersion; }
    void SetPathTimeOffset(ELevelLayer layer, float seconds) { _Paths[layer].EffectTimeShiftOffset = seconds; }

    /// The squared distance to the route, infinite without one. The search begins at `segmentId`, leaves the segment
    /// that it found there, and is content with one within `stopSqrDistance`.
    float FindClosestPointOnPath(Vector3 position, int& segmentId, ELevelLayer layer, float stopSqrDistance) const;

    void UpdatePlayerDistance(Vector3 playerPosition);
    void ResetPlayerDistance();
    /// 0 on a layer that has no route of its own.
    float PlayerDistanceSqrToLane(ELevelLayer layer) const { return _Paths[layer].MinPlayerDistanceSqr; }

    /// False while the level hides its lanes.
    static bool AreLanesShown();
    void EnableEffect();
    /// Has the next frame fill the whole lane with markers.
    void ForceEffectUpdate() { _ForceEffectUpdate = true; }
    /// Only the default layer shows markers. `startTime` is when this one was at the lane's start.
    void SpawnLaneEffect(ELevelLayer layer, float speed, float startTime);

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    void LoadEffectPrefab();
    void UpdateEffects(ELevelLayer layer, float spacing, float speed);

    bool _IsEffectVisible = false;
    bool _ForceEffectUpdate = false;
    Ref<SceneObject> _EffectPrefab;
    PerLayer<Path> _Paths;
};

} // namespace Vantreel
