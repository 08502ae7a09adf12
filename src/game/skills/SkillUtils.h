#pragma once

#include "game/operations/OperationContext.h"

/// The geometry that skill movements, pushes and projectiles share.
namespace Vantreel::SkillUtils {

/// An aim position at the world's origin counts as none.
bool HasAimPosition(const OperationContext& context);

/// A unit vector, or zero when the two points coincide. None without the aim position or the actor that it needs.
std::optional<Vector3> CalculateDirection(Vector3 fromPosition, Vector3 currentForward, ESkillDirection direction,
                                          EContextActor actor, const OperationContext& context);

/// Shortens a path so that a body of `radius` stops where it would touch the actor, if there is one.
Vector3 OvershootClamp(Vector3 from, Vector3 to, Ref<Actor> actor, float radius);
Vector3 OvershootClamp(Vector3 from, Vector3 to, Vector3 target, float radius);
/// Stops a `ToAimPos` path on the aim position and a `ToActor` path in front of its actor. Others keep their end.
Vector3 ClampToAim(Vector3 from, Vector3 to, ESkillDirection direction, EContextActor actor,
                   const OperationContext& context, float radius);

} // namespace Vantreel::SkillUtils
