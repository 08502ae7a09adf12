#pragma once

#include "game/level/LevelTypes.h"

namespace Vantreel {

/// How one kind of actor walks, finds its way and keeps its distance.
class MovementConfig final : public DataAsset {
    REFLECTED(MovementConfig, DataAsset);

public:
    float WalkSpeedInMeterPerSec = 1.0f;
    float RunSpeedInMeterPerSec = 2.0f;
    /// Degrees per second.
    float AngularVelocityDeg = 700.0f;
    /// The rate, per second, at which the speed closes in on the wanted one.
    float AccelerationSpeed = 8.0f;
    /// Metres within which a target is reached.
    float TargetRadius = 0.5f;

    /// The layers on which it plans its paths, and on which it collides with the level.
    ELevelLayer NavigationLayer = ELevelLayer::Default;
    ELevelLayer BlockerLayer = ELevelLayer::Default;
    /// Metres within which a waypoint is reached.
    float TargetRadiusForNavigation = 0.75f;
    /// Keeps it to one side of its path, by that many cells.
    bool OffsetWaypointsPositions = true;
    float OffsetWaypointsPositionsAmount = 0.25f;
    /// Moves its waypoints to the middle of the lane.
    bool CenterWaypointsToLane = true;

    /// The share of its radius that it keeps from walls.
    float StaticObstacleRadiusFactor = 0.5f;
    /// The shares of its own radius, and of a slow neighbour's, that it keeps between them.
    float OwnDynamicObstacleRadiusFactor = 1.0f;
    float OtherDynamicObstacleRadiusFactor = 1.0f;
};

} // namespace Vantreel
