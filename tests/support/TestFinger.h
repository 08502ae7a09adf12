#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

/// Plays the player's finger, running the frames that each gesture takes. Points are screen pixels.
namespace Engine::TestFinger {

/// The middle of a UI object's rectangle.
Vector2 CenterOf(const SceneObject& object);

void Press(Vector2 point);
/// Moves the pressed finger in a straight line over several frames.
void SlideTo(Vector2 point, int frames = 10);
void Lift();

void Tap(Vector2 point);
/// Taps where the object is, so whatever covers it gets the tap.
void Tap(const SceneObject& object);
void Drag(Vector2 from, Vector2 to, int frames = 10);

} // namespace Engine::TestFinger
