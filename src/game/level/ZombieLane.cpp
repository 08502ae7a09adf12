/*
 * Keeps a lane's route for each level layer and streams pooled markers along the default one.
 * UpdateWaypoints takes in routes and leaves a layer empty where it shares the default route, so
 * lookups by layer fall back to the default path. Each stored route raises its path's version, and
 * WhenUpdated weighs that version, the force flag and a beat in game time to fill the lane, add
 * one marker or do nothing. Once spawned, a marker moves itself and watches the same version to
 * learn that its route is gone.
 */
#include "game/level/ZombieLane.h"

#include "app/config/GlobalConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectPool.h"
#include "framework/math/CollisionMath.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLaneEffectMover.h"

namespace Vantreel {

REFLECT(ZombieLane, type) {
    type.FIELD(LaneId).FIELD(EndPoint).FIELD(TriggerCenterA).FIELD(TriggerCenterB);
    type.FIELD(TriggerRangeA).FIELD(TriggerRangeB).FIELD(_IsEffectVisible).FIELD(_EffectPrefab);
}

bool ZombieLane::Path::HasPoints(std::span<const Vector3> points) const {
    constexpr float SamePointSqrDistance = 1e-6f;
    // Routes with different numbers of points never match. The limit is a squared distance, so
    // 1e-6 lets paired points lie up to 0.001 apart.
    return std::ranges::equal(Points, points,
                              [](Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() <= SamePointSqrDistance; });
}

void ZombieLane::Path::SetPoints(std::span<const Vector3> points) {
    // The span must not view this path's own Points, because assign may not read from the vector
    // it overwrites.
    Points.assign(points.begin(), points.end());
    Length = 0.0f;
    for (std::size_t index = 1; index < Points.size(); ++index) {
        Length += Vector3::Distance(Points[index - 1], Points[index]);
    }
    // The first call wraps ~0u to 0 while EffectVersion is still ~0u, so RefreshEffects reports
    // the first route as a change too.
    ++PathVersion;
}

float ZombieLane::Path::FindClosestPointOnPath(Vector3 position, int& segmentId, float stopSqrDistance) const {
    if (!IsValid()) {
        return Math::Infinity;
    }
    float closest = Math::Infinity;
    const auto improvesOn = [&](int segment) {
        const float sqrDistance =
            CollisionMath::ClosestPointLineSeg(position, Points[segment], Points[segment + 1]).SqrDistance;
        const bool isCloser = sqrDistance < closest;
        if (isCloser) {
            closest = sqrDistance;
            segmentId = segment;
        }
        return isCloser;
    };

    const int segmentCount = static_cast<int>(Points.size()) - 1;
    // IsValid guarantees at least one segment, so the clamp range is never empty. With four points
    // the segments are 0 to 2, and a stale hint of 7 becomes 2. The hint is kept apart because
    // improvesOn overwrites segmentId.
    const int hint = segmentId = std::clamp(segmentId, 0, segmentCount - 1);
    if (improvesOn(hint) && closest < stopSqrDistance) {
        return closest;
    }
    // The search runs from the hint to the end and only then back to the start, which finds a
    // walker that moves forward along the lane after few steps.
    for (int segment = hint + 1; segment < segmentCount; ++segment) {
        if (improvesOn(segment) && closest <= stopSqrDistance) {
            return closest;
        }
    }
    for (int segment = hint - 1; segment >= 0; --segment) {
        if (improvesOn(segment) && closest <= stopSqrDistance) {
            return closest;
        }
    }
    return closest;
}

Vector3 ZombieLane::GetStartDirection() const {
    const Path& path = _Paths[ELevelLayer::Default];
    return path.IsValid() ? (path.Points[1] - path.Points[0]).Normalized() : Vector3::Zero;
}

void ZombieLane::UpdateWaypoints(std::span<const Vector3> newWaypoints, ELevelLayer layer) {
    Path& defaultPath = _Paths[ELevelLayer::Default];
    const bool isDefaultRoute = defaultPath.HasPoints(newWaypoints);
    if (layer != ELevelLayer::Default) {
        // An empty route stands for the default one, so a layer stores points only where it really
        // differs.
        _Paths[layer].SetPoints(isDefaultRoute ? std::span<const Vector3>() : newWaypoints);
        return;
    }
    // Leaving an unchanged default route alone keeps its version, so the markers already gliding
    // on it are not sent back.
    if (isDefaultRoute) {
        return;
    }
    // A layer that shared the old route keeps it, and one that has the new route shares it from now on.
    for (const ELevelLayer other : {ELevelLayer::WithoutBarricades, ELevelLayer::Player}) {
        Path& path = _Paths[other];
        if (path.HasPoints(newWaypoints)) {
            path.SetPoints({});
        } else if (path.Points.empty()) {
            path.SetPoints(defaultPath.Points);
        }
    }
    // This comes last because the loop above still copies the old default points. If the default
    // goes from A to B, an empty layer first receives A as its own route, and a layer that already
    // held B becomes empty.
    defaultPath.SetPoints(newWaypoints);
}

float ZombieLane::FindClosestPointOnPath(Vector3 position, int& segmentId, ELevelLayer layer,
                                         float stopSqrDistance) const {
    const Path& path = _Paths[IsPathActive(layer) ? layer : ELevelLayer::Default];
    return path.FindClosestPointOnPath(position, segmentId, stopSqrDistance);
}

void ZombieLane::UpdatePlayerDistance(Vector3 playerPosition) {
    for (Path& path : _Paths) {
        int segmentId = 0;
        // A stop distance of 0 makes the search look for the true minimum, not just a segment that
        // is near enough.
        path.MinPlayerDistanceSqr =
            path.IsValid() ? path.FindClosestPointOnPath(playerPosition, segmentId, 0.0f) : 0.0f;
    }
}

void ZombieLane::ResetPlayerDistance() {
    for (Path& path : _Paths) {
        path.MinPlayerDistanceSqr = 0.0f;
    }
}

void ZombieLane::EnableEffect() {
    _IsEffectVisible = true;
    LoadEffectPrefab();
}

void ZombieLane::WhenStarted() {
    if (_IsEffectVisible) {
        LoadEffectPrefab();
    }
}

void ZombieLane::LoadEffectPrefab() {
    if (!_EffectPrefab) {
        _EffectPrefab = ContentManager::Load<SceneObject>(GlobalConfig::Instance()->ZombieLaneEffectPrefab);
    }
}

void ZombieLane::WhenUpdated() {
    if (!_EffectPrefab || !AreLanesShown()) {
        // Returning here leaves _ForceEffectUpdate set, so a requested refill waits until the
        // prefab is loaded and lanes are shown.
        return;
    }
    const GlobalConfig& config = *GlobalConfig::Instance();
    // Both values must be positive: a speed of 0 would break the division for the period, and a
    // spacing of 0 would never end the fill loop.
    if (config.ZombieLaneEffectDistance > 0.0f && config.ZombieLaneEffectSpeed > 0.0f) {
        for (const ELevelLayer layer : AllLevelLayers) {
            UpdateEffects(layer, config.ZombieLaneEffectDistance, config.ZombieLaneEffectSpeed);
        }
    }
    _ForceEffectUpdate = false;
}

bool ZombieLane::AreLanesShown() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    return !level || level->ShowLanes;
}

void ZombieLane::UpdateEffects(ELevelLayer layer, float spacing, float speed) {
    Path& path = _Paths[layer];
    if (!path.IsValid()) {
        return;
    }
    const float now = Time::GameTime();
    const float period = spacing / speed;
    // This is the latest beat at or before now, plus the lane's shift. With spacing 4 and speed 2
    // the period is 2; at time 7 with a shift of 0.5 the start is 7 + 0.5 - 1 = 6.5, and the next
    // spawn is due at 8.5.
    const float startTime = now + path.EffectTimeShiftOffset - std::fmod(now, period);
    // Right on the beat, rounding can still give the last marker's start.
    const bool isNewBeat = startTime > path.NextEffectSpawnTime - period / 2.0f;

    if (_ForceEffectUpdate || path.RefreshEffects()) {
        // Backdated starts place markers along the whole lane. A length of 10 with spacing 4 gives
        // three, at 0, 4 and 8 metres.
        for (int index = 0; index * spacing < path.Length; ++index) {
            SpawnLaneEffect(layer, speed, startTime - index * period);
        }
    } else if (now >= path.NextEffectSpawnTime && isNewBeat) {
        SpawnLaneEffect(layer, speed, startTime);
    } else {
        return;
    }
    path.NextEffectSpawnTime = startTime + period;
}

void ZombieLane::SpawnLaneEffect(ELevelLayer layer, float speed, float startTime) {
    if (layer != ELevelLayer::Default || !IsPathActive(layer)) {
        return;
    }
    const Ref<SceneObject> effect = GameObjectPool::TryAcquire(_EffectPrefab, GetWaypoints(layer).front(),
                                                               Quaternion::LookRotation(GetStartDirection()));
    if (!effect) {
        return;
    }
    effect->GetTransform().SetParent(GetTransform());
    const Ref<ZombieLaneEffectMover> mover = effect->GetOrAddComponent<ZombieLaneEffectMover>();
    // Speed must be set before AttachToLane, which uses it to work out how far the marker has
    // already come.
    mover->Speed = speed;
    mover->AttachToLane(startTime, *this, layer);
    effect->SetActive(true);
}

} // namespace Vantreel
