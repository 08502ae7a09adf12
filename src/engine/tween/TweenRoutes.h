#pragma once

#include <vector>

#include "engine/tween/ValueTween.h"

/// The ways a value can take other than the straight one.
namespace Engine::TweenRoutes {

ValueTween::Route Punch(Vector3 punch, int swings, float elasticity);
ValueTween::Route Jump(Vector3 end, float height, int jumps);
ValueTween::Route CatmullRom(std::vector<Vector3> points, int subdivisions);

} // namespace Engine::TweenRoutes
