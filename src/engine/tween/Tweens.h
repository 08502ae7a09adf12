#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Makes and finds tweens. Those of UI elements are in UiTweens.h, those of materials in MaterialTweens.h. A missing
/// target gives a tween that is not active.
namespace Tweens {

/// How the error line starts that is logged when a tween's callback throws.
inline constexpr std::string_view CallbackErrorNotice = "An error inside a tween callback was caught";

Tween Sequence();

/// Any value, through a getter and a setter. The tween dies with `target`, so they may refer to that freely.
Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween Vector(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
             float seconds);
Tween Tint(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds);
/// Hops `jumps` times on the way, `height` along y.
Tween Jump(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
           float height, int jumps, float seconds);

Tween Move(Ref<Transform> target, Vector3 worldPosition, float seconds);
Tween LocalMove(Ref<Transform> target, Vector3 localPosition, float seconds);
/// At an even speed along a Catmull-Rom curve from the present world position through the points.
Tween MoveAlong(Ref<Transform> target, std::vector<Vector3> points, float seconds, int subdivisions = 5);
Tween Scale(Ref<Transform> target, Vector3 localScale, float seconds);
Tween Scale(Ref<Transform> target, float uniformScale, float seconds);
/// By the shortest way.
Tween LocalRotate(Ref<Transform> target, Vector3 eulerAngles, float seconds);
/// Adds a turn of any size, beyond 360 degrees too, to whatever else turns the target meanwhile.
Tween RotateBy(Ref<Transform> target, Vector3 degrees, float seconds);

/// A punch swings out by the given amount and comes to rest where it began. `vibrato` is the number of swings a second
/// (two are made at least); `elasticity`, from 0 to 1, is how far they go to the other side.
Tween PunchPosition(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity);
Tween PunchRotation(Ref<Transform> target, Vector3 degrees, float seconds, int vibrato, float elasticity);
Tween PunchScale(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity);

/// True while a tween of that object is playing, on its own or in a sequence.
bool IsTweening(Ref<Object> target);
/// Also reaches the object's tweens inside sequences. For `complete` see `Tween::Kill`.
void KillOf(Ref<Object> target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
void KillAll();

} // namespace Tweens

} // namespace Engine
