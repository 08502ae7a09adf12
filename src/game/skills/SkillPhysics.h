#pragma once

#include "game/level/LevelTypes.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Vantreel {

class Actor;
class CompiledActorFilter;
class OperationContext;
class Zombie;

/// Spatial queries over the active actors, in their order. Those that fill a list append to it, and answer whether it
/// holds anything afterwards.
namespace SkillPhysics {

using ActorList = std::vector<Ref<Actor>>;

/// An actor is within a sphere when its own sphere reaches into it; touching is not enough.
void GetActorsInSphere(Vector3 center, float radius, ActorList& result);
bool SphereCast(Vector3 center, float radius, ActorList& result);
int GetZombieCountInSphere(Vector3 center, float radius);
Ref<Zombie> GetFirstZombieInRange(Vector3 center, float radius);
/// `excludeActor` is exempt from the filter, so it counts whenever it is within.
bool SphereCollides(Vector3 center, float radius, const CompiledActorFilter& filter, const OperationContext& context,
                    Ref<Actor> excludeActor = nullptr);

/// Finds the actors whose position is inside the box with the edges `size`.
bool BoxCast(Vector3 center, Quaternion rotation, Vector3 size, ActorList& result);
bool InsideBox(Vector3 point, Vector3 origin, Quaternion rotation, Vector3 size);
/// Finds the actors whose circle reaches into the fan. `fanAngle` is the cosine of half its angle.
bool OverlapFan(Vector3 fanPos, Quaternion fanRot, float fanAngle, float fanRadius, ActorList& result);

/// Holes do not count, nor does the footprint of `excludeActorBlockers`.
bool PointCollidesWithLevel(Vector3 point, Ref<Actor> excludeActorBlockers = nullptr,
                            ELevelLayer blockerLayer = ELevelLayer::Default);

/// The actor on a collider's rigid body, if there is one.
Ref<Actor> ActorOf(const Collider& collider);
void Convert(std::span<const Ref<Collider>> colliders, ActorList& result);

constexpr Vector2 To2d(Vector3 vector) {
    return vector.XY();
}
constexpr Vector3 To3d(Vector2 vector) {
    return {vector.x, 0.0f, vector.y};
}

} // namespace SkillPhysics

} // namespace Vantreel
