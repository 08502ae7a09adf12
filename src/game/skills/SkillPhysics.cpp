#include "game/skills/SkillPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/LevelInstance.h"
#include "game/operations/ActorFilter.h"

namespace Vantreel::SkillPhysics {

namespace {

auto ActorsInSphere(Vector3 center, float radius) {
    return Actor::ActiveActors | std::views::filter([=](const Ref<Actor>& actor) {
               return actor && (actor->Position() - center).SqrMagnitude() < Math::Square(actor->Radius() + radius);
           });
}

/// A sector on the ground, without its radius.
class Fan {
public:
    Fan(Quaternion rotation, float cosHalfAngle) : _Forward(rotation * Vector3::Forward), _CosHalfAngle(cosHalfAngle) {
        const float halfAngle = std::acos(Math::Clamp(cosHalfAngle, -1.0f, 1.0f)) * Math::Rad2Deg;
        const Vector3 rightEdge = Quaternion::AngleAxis(halfAngle, Vector3::Up) * _Forward;
        const Vector3 leftEdge = Quaternion::AngleAxis(-halfAngle, Vector3::Up) * _Forward;
        _Right = {_Forward.z, 0.0f, -_Forward.x};
        _RightEdgeNormal = {rightEdge.z, 0.0f, -rightEdge.x};
        _LeftEdgeNormal = {-leftEdge.z, 0.0f, leftEdge.x};
    }

    /// Whether a circle, at a horizontal offset from the tip, lies inside or reaches over the edge on its side.
    bool Overlaps(Vector3 offset, float radius) const {
        if (Vector3::Dot(_Forward, offset.Normalized()) >= _CosHalfAngle) {
            return true;
        }
        const Vector3 outwards = Vector3::Dot(_Right, offset) > 0.0f ? _RightEdgeNormal : _LeftEdgeNormal;
        return radius > Vector3::Dot(outwards, offset);
    }

private:
    Vector3 _Forward;
    float _CosHalfAngle;
    Vector3 _Right;
    Vector3 _RightEdgeNormal;
    Vector3 _LeftEdgeNormal;
};

} // namespace

void GetActorsInSphere(Vector3 center, float radius, ActorList& result) {
    std::ranges::copy(ActorsInSphere(center, radius), std::back_inserter(result));
}

bool SphereCast(Vector3 center, float radius, ActorList& result) {
    GetActorsInSphere(center, radius, result);
    return !result.empty();
}

int GetZombieCountInSphere(Vector3 center, float radius) {
    return static_cast<int>(std::ranges::count_if(ActorsInSphere(center, radius),
                                                  [](const Ref<Actor>& actor) { return actor->IsZombie(); }));
}

Ref<Zombie> GetFirstZombieInRange(Vector3 center, float radius) {
    for (const Ref<Actor>& actor : ActorsInSphere(center, radius)) {
        if (const Ref<Zombie> zombie = actor.As<Zombie>()) {
            return zombie;
        }
    }
    return nullptr;
}

bool SphereCollides(Vector3 center, float radius, const CompiledActorFilter& filter, const OperationContext& context,
                    Ref<Actor> excludeActor) {
    return std::ranges::any_of(ActorsInSphere(center, radius), [&](const Ref<Actor>& actor) {
        return actor == excludeActor || filter.Passes(actor, context);
    });
}

bool BoxCast(Vector3 center, Quaternion rotation, Vector3 size, ActorList& result) {
    for (const Ref<Actor>& actor : Actor::ActiveActors) {
        if (actor && InsideBox(actor->Position(), center, rotation, size)) {
            result.push_back(actor);
        }
    }
    return !result.empty();
}

bool InsideBox(Vector3 point, Vector3 origin, Quaternion rotation, Vector3 size) {
    const Vector3 local = Quaternion::Inverse(rotation) * (point - origin);
    const Vector3 extents = size / 2.0f;
    return std::abs(local.x) <= extents.x && std::abs(local.y) <= extents.y && std::abs(local.z) <= extents.z;
}

bool OverlapFan(Vector3 fanPos, Quaternion fanRot, float fanAngle, float fanRadius, ActorList& result) {
    const Fan fan(fanRot, fanAngle);
    for (const Ref<Actor>& actor : ActorsInSphere(fanPos, fanRadius)) {
        if (fan.Overlaps((actor->Position() - fanPos).WithY(0.0f), actor->Radius())) {
            result.push_back(actor);
        }
    }
    return !result.empty();
}

bool PointCollidesWithLevel(Vector3 point, Ref<Actor> excludeActorBlockers, ELevelLayer blockerLayer) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level || !level->IsBlocked(point, blockerLayer) ||
        level->CheckInfoCell(point, LevelInformationGrid::InfoFlags::Hole)) {
        return false;
    }
    return !excludeActorBlockers || !level->IsPointInActor(point, excludeActorBlockers);
}

Ref<Actor> ActorOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body ? body->GetComponent<Actor>() : nullptr;
}

void Convert(std::span<const Ref<Collider>> colliders, ActorList& result) {
    for (const Ref<Collider>& collider : colliders) {
        if (const Ref<Actor> actor = ActorOf(*collider)) {
            result.push_back(actor);
        }
    }
}

} // namespace Vantreel::SkillPhysics
