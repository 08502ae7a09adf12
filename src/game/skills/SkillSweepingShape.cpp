/*
 * Sweeps a sphere, or a ray for a thin shape, along one step's path and gathers the actors behind
 * the colliders it touches. `Cast` clears the last step's results, then `DetectOverlapping` and
 * `DetectAlong` pass their hits to `Detect`. The collider ids kept there last as long as the
 * shape, so a collider met in one step is skipped in later ones. The level is tested apart from
 * the actors, by points at the end of the step.
 */
#include "game/skills/SkillSweepingShape.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/EngineLayers.h"
#include "game/actors/Actor.h"
#include "game/operations/ActorFilter.h"
#include "game/skills/SkillPhysics.h"

namespace Vantreel {

namespace {

/// One query sees no more than this many colliders, the nearest.
constexpr std::size_t MaxHits = 16;
constexpr float MinStepLength = 0.0001f;

} // namespace

void SkillSweepingShape::Cast(Vector3 from, Vector3 to) {
    DetectingActors.clear();
    _DetectedLevel = false;
    if (!std::exchange(_HadFirstUpdate, true)) {
        // Runs once in the shape's life, even when that first step is too short to be swept.
        DetectOverlapping(from);
    }

    const float distance = Vector3::Distance(from, to);
    // Guards the division below. Such a step leaves `_DetectedLevel` false, but keeps what the
    // first overlap found.
    if (distance < MinStepLength) {
        return;
    }
    const Vector3 direction = (to - from) / distance;
    DetectAlong(Ray(from, direction), distance);
    // Two points are probed, not the way between them: with radius 0.5, a step from x = 0 to x = 2
    // tests x = 2 and x = 2.5.
    _DetectedLevel =
        _DetectLevel && (SkillPhysics::PointCollidesWithLevel(to, IgnoreActorLevelBlockers) ||
                         SkillPhysics::PointCollidesWithLevel(to + direction * Radius, IgnoreActorLevelBlockers));
}

bool SkillSweepingShape::Cast(Vector3 from, Vector3 to, const CompiledActorFilter& filter) {
    Cast(from, to);
    // The ids of refused actors' colliders stay recorded, so a later step does not offer them
    // again through those colliders.
    std::erase_if(DetectingActors,
                  [&](const Ref<Actor>& actor) { return !filter.Passes(actor, OperationContext::None); });
    return !DetectingActors.empty() || _DetectedLevel;
}

void SkillSweepingShape::DetectOverlapping(Vector3 position) {
    std::array<Ref<Collider>, MaxHits> colliders;
    const int count = Physics::OverlapSphere(position, Radius, colliders, EngineLayers::AllSkillCollidersMask);
    for (const Ref<Collider>& collider : std::span(colliders).first(count)) {
        Detect(*collider);
    }
}

void SkillSweepingShape::DetectAlong(const Ray& ray, float distance) {
    constexpr LayerMask layers = EngineLayers::AllSkillCollidersMask;
    std::array<RaycastHit, MaxHits> hits;
    // The comparison is strict, so a radius of exactly 0.05 still casts a ray.
    const int count = Radius > SphereCastRadiusThreshold ? Physics::SphereCastAll(ray, Radius, distance, hits, layers)
                                                         : Physics::RaycastAll(ray, distance, hits, layers);
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        Detect(*hit.Collider);
    }
}

void SkillSweepingShape::Detect(Collider& collider) {
    if (std::ranges::find(_DetectedColliderInstanceIds, collider.InstanceId()) != _DetectedColliderInstanceIds.end()) {
        return;
    }
    // Recorded before the actor is looked up, so a collider without one is also looked up just
    // once.
    _DetectedColliderInstanceIds.push_back(collider.InstanceId());
    if (const Ref<Actor> actor = SkillPhysics::ActorOf(collider)) {
        DetectingActors.push_back(actor);
    }
}

bool PenetrationCounter::TryPenetrate(Ref<Actor> actor, const OperationContext& context) {
    // The order matters: a negative limit, the default, never touches the filter, which is null
    // then, and an ignored actor leaves the count alone. With a limit of 2, the counts 0 and 1
    // pass and the third counted actor gets false.
    return _Penetration < 0 || _IgnoreFilter->Passes(actor, context) || _PenetratedCount++ < _Penetration;
}

} // namespace Vantreel
