#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Vantreel {

class Actor;
class CompiledActorFilter;
class OperationContext;

/// A sphere that is moved step by step, and reports each actor that it meets once in its life.
class SkillSweepingShape {
public:
    /// Up to this radius a ray is cast instead.
    static constexpr float SphereCastRadiusThreshold = 0.05f;

    SkillSweepingShape() = default;
    SkillSweepingShape(float radius, bool detectLevel, Ref<Actor> ignoreActorLevelBlockers = nullptr)
        : Radius(radius), IgnoreActorLevelBlockers(ignoreActorLevelBlockers), _DetectLevel(detectLevel) {}

    float Radius = 0.0f;
    /// An actor whose own footprint does not count as level.
    Ref<Actor> IgnoreActorLevelBlockers;
    /// Those of the last step, nearest first.
    std::vector<Ref<Actor>> DetectingActors;

    void Cast(Vector3 from, Vector3 to);
    /// Keeps only the actors that pass in an empty context. True when one is left or the level was met.
    bool Cast(Vector3 from, Vector3 to, const CompiledActorFilter& filter);
    /// In the last step.
    bool DetectedLevel() const { return _DetectedLevel; }

private:
    void DetectOverlapping(Vector3 position);
    void DetectAlong(const Ray& ray, float distance);
    void Detect(Collider& collider);

    bool _DetectLevel = false;
    bool _DetectedLevel = false;
    bool _HadFirstUpdate = false;
    std::vector<int> _DetectedColliderInstanceIds;
};

/// Counts the actors that a projectile or a pushed agent goes through.
class PenetrationCounter {
public:
    PenetrationCounter() = default;
    /// A negative number lets it through any number of actors.
    PenetrationCounter(int penetration, Shared<CompiledActorFilter> ignoreFilter)
        : _Penetration(penetration), _IgnoreFilter(std::move(ignoreFilter)) {}

    /// Counts a touched actor unless it is ignored. False when that was one too many.
    bool TryPenetrate(Ref<Actor> actor, const OperationContext& context);

private:
    int _Penetration = -1;
    int _PenetratedCount = 0;
    Shared<CompiledActorFilter> _IgnoreFilter;
};

} // namespace Vantreel
