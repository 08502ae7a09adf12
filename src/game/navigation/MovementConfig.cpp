/*
 * Registers the tuning values of `MovementConfig` with reflection in one function; a field that is
 * added to the class has to be listed here too.
 */
#include "game/navigation/MovementConfig.h"

namespace Vantreel {

REFLECT(MovementConfig, type) {
    type.FIELD(WalkSpeedInMeterPerSec).FIELD(RunSpeedInMeterPerSec).FIELD(AngularVelocityDeg);
    type.FIELD(AccelerationSpeed).FIELD(TargetRadius);
    type.FIELD(NavigationLayer).FIELD(BlockerLayer).FIELD(TargetRadiusForNavigation);
    type.FIELD(OffsetWaypointsPositions).FIELD(OffsetWaypointsPositionsAmount).FIELD(CenterWaypointsToLane);
    type.FIELD(StaticObstacleRadiusFactor).FIELD(OwnDynamicObstacleRadiusFactor);
    type.FIELD(OtherDynamicObstacleRadiusFactor);
}

} // namespace Vantreel
