#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A figure with one bone, "Arm", whose controller has these states:
/// - "Idle", a loop of 2 s, which the trigger "Pose" leaves for "Strike";
/// - "Strike", 1 s, with the events "Begin", "Hit" (0.5 s) and "End", a step of 2 m and a swing, then "Idle";
/// - "Move", a loop of 0.2 s with the event "Step", which holds the arm at 10 to 50 degrees by "Run";
/// - on a second layer "Upper", "Calm" and "Flinch", 0.5 s, which lifts the arm by 1.
Ref<Animator> MakeSampleFigure(std::string name = "Figure");

} // namespace Engine
