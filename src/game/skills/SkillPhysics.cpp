/*
 * Finds actors by sphere, box or fan, and answers questions about level cells and colliders. An
 * actor query first asks `CaughtUpIndex` for the spatial index and, when that gives none, walks
 * `Actor::ActiveActors` instead. Both ways must apply the same test and give the same order, so
 * index hits that are listed or filtered are gathered in a `FoundActors` and sorted by their
 * `Order` first. `FoundActors` draws on static lists without a lock, so the searches belong on one
 * thread.
 */
#include "game/skills/SkillPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorIndex.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/LevelInstance.h"
#include "game/operations/ActorFilter.h"

namespace Vantreel::SkillPhysics {

namespace {

/// The full walk, for when the index does not hold what the list holds.
auto ActorsInSphere(Vector3 center, float radius) {
    // Squares are compared to save the root: an actor radius of 0.5 and a sphere of 2 ask for a
    // squared distance below 6.25. Null entries of the list are skipped here, so callers may
    // dereference what they get.
    return Actor::ActiveActors | std::views::filter([=](const Ref<Actor>& actor) {
               return actor && (actor->Position() - center).SqrMagnitude() < Math::Square(actor->Radius() + radius);
           });
}

// The same strict test as in `ActorsInSphere`, but on the position that the index holds; a change
// to one has to be made to both.
bool IsWithin(const ActorIndex::Entry& entry, const Actor& actor, Vector3 center, float radius) {
    return (entry.Position - center).SqrMagnitude() < Math::Square(actor.Radius() + radius);
}

/// The index, caught up, when it holds what `Actor::ActiveActors` holds.
ActorIndex* CaughtUpIndex() {
    ActorIndex& index = ActorIndex::Active();
    // Only the counts are compared. With 40 active actors and 39 in the index the callers get null
    // and walk the list.
    if (index.Count() != static_cast<int>(Actor::ActiveActors.size())) {
        return nullptr;
    }
    index.CatchUp();
    return &index;
}

struct Found {
    std::uint64_t Order;
    Ref<Actor> Actor;
};

/// A scratch list for the actors that a search finds, put into the order of the active actors. A search inside a
/// search, as a filter may make, gets a list of its own.
class FoundActors {
public:
    // The depth is read before it is raised: the outermost search takes list 0, and a fifth one
    // nested inside four others falls back on `_Own`. `_Own` is declared before `_List`, so it
    // exists when the reference is used.
    FoundActors() : _List(_Depth < Levels ? Lists[_Depth] : _Own) {
        ++_Depth;
        // Clearing keeps the capacity for this search and lets go of the actors that the last
        // search at this depth left behind.
        _List.clear();
        // A shared list gets room for every active actor, so that no search of the horde's frames has to make more.
        if (&_List != &_Own && _List.capacity() < Actor::ActiveActors.size()) {
            _List.reserve(std::max(Actor::ActiveActors.size(), 2 * _List.capacity()));
        }
    }
    // A copy would refer to the list of another object and lower the depth once too often.
    FoundActors(const FoundActors&) = delete;
    FoundActors& operator=(const FoundActors&) = delete;
    ~FoundActors() { --_Depth; }

    void Add(const ActorIndex::Entry& entry, const Ref<Actor>& actor) { _List.push_back({entry.Order, actor}); }

    /// In the order of the active actors.
    const std::vector<Found>& Sorted() {
        std::ranges::sort(_List, {}, &Found::Order);
        return _List;
    }

private:
    static constexpr int Levels = 4;
    static inline std::array<std::vector<Found>, Levels> Lists;
    static inline int _Depth = 0;

    std::vector<Found> _Own;
    std::vector<Found>& _List;
};

/// Gathers the actors within a sphere from the index.
void FindInSphere(ActorIndex& index, Vector3 center, float radius, FoundActors& found) {
    index.VisitNear(center, radius, true, [&](const ActorIndex::Entry& entry, const Ref<Actor>& actor) {
        if (actor && IsWithin(entry, *actor, center, radius)) {
            found.Add(entry, actor);
        }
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
        // With a half angle of 30 degrees and forward along z, an offset of (1, 0, 1) lies 45
        // degrees to the right and 0.37 outside that edge, so a radius of 0.5 overlaps and one of
        // 0.3 does not.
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
    ActorIndex* const index = CaughtUpIndex();
    if (!index) {
        std::ranges::copy(ActorsInSphere(center, radius), std::back_inserter(result));
        return;
    }
    FoundActors found;
    FindInSphere(*index, center, radius, found);
    for (const Found& each : found.Sorted()) {
        result.push_back(each.Actor);
    }
}

bool SphereCast(Vector3 center, float radius, ActorList& result) {
    GetActorsInSphere(center, radius, result);
    return !result.empty();
}

int GetZombieCountInSphere(Vector3 center, float radius) {
    ActorIndex* const index = CaughtUpIndex();
    if (!index) {
        return static_cast<int>(std::ranges::count_if(ActorsInSphere(center, radius),
                                                      [](const Ref<Actor>& actor) { return actor->IsZombie(); }));
    }
    int count = 0;
    // Counting needs no order, so the hits are not gathered.
    index->VisitNear(center, radius, true, [&](const ActorIndex::Entry& entry, const Ref<Actor>& actor) {
        if (actor && IsWithin(entry, *actor, center, radius) && actor->IsZombie()) {
            ++count;
        }
    });
    return count;
}

Ref<Zombie> GetFirstZombieInRange(Vector3 center, float radius) {
    ActorIndex* const index = CaughtUpIndex();
    if (!index) {
        for (const Ref<Actor>& actor : ActorsInSphere(center, radius)) {
            if (const Ref<Zombie> zombie = actor.As<Zombie>()) {
                return zombie;
            }
        }
        return nullptr;
    }
    Ref<Zombie> first;
    std::uint64_t firstOrder = std::numeric_limits<std::uint64_t>::max();
    index->VisitNear(center, radius, true, [&](const ActorIndex::Entry& entry, const Ref<Actor>& actor) {
        // The lowest `Order` wins, whatever order the index visits in, and that is the zombie
        // which the walk over the list would meet first. Testing it first saves the distance check
        // and the cast for later actors.
        if (entry.Order < firstOrder && actor && IsWithin(entry, *actor, center, radius)) {
            if (const Ref<Zombie> zombie = actor.As<Zombie>()) {
                first = zombie;
                firstOrder = entry.Order;
            }
        }
    });
    return first;
}

bool SphereCollides(Vector3 center, float radius, const CompiledActorFilter& filter, const OperationContext& context,
                    Ref<Actor> excludeActor) {
    // Neither search yields a null actor, so a null `excludeActor` exempts nobody.
    const auto passes = [&](const Ref<Actor>& actor) { return actor == excludeActor || filter.Passes(actor, context); };
    ActorIndex* const index = CaughtUpIndex();
    if (!index) {
        return std::ranges::any_of(ActorsInSphere(center, radius), passes);
    }
    FoundActors found;
    FindInSphere(*index, center, radius, found);
    // The filter runs only after the visit has ended, so a search that it makes itself does not
    // fall into the middle of one.
    return std::ranges::any_of(found.Sorted(), [&](const Found& each) { return passes(each.Actor); });
}

bool BoxCast(Vector3 center, Quaternion rotation, Vector3 size, ActorList& result) {
    ActorIndex* const index = CaughtUpIndex();
    if (!index) {
        for (const Ref<Actor>& actor : Actor::ActiveActors) {
            if (actor && InsideBox(actor->Position(), center, rotation, size)) {
                result.push_back(actor);
            }
        }
        return !result.empty();
    }
    // Every point of the box, however turned, lies within half its diagonal of the centre.
    const float reach = (size / 2.0f).Magnitude();
    FoundActors found;
    index->VisitNear(center, reach, false, [&](const ActorIndex::Entry& entry, const Ref<Actor>& actor) {
        if (InsideBox(entry.Position, center, rotation, size) && actor) {
            found.Add(entry, actor);
        }
    });
    for (const Found& each : found.Sorted()) {
        result.push_back(each.Actor);
    }
    return !result.empty();
}

bool InsideBox(Vector3 point, Vector3 origin, Quaternion rotation, Vector3 size) {
    // Undoing the rotation brings the point into the box's own axes, where three plain comparisons
    // suffice. Points on a face count as inside.
    const Vector3 local = Quaternion::Inverse(rotation) * (point - origin);
    const Vector3 extents = size / 2.0f;
    return std::abs(local.x) <= extents.x && std::abs(local.y) <= extents.y && std::abs(local.z) <= extents.z;
}

bool OverlapFan(Vector3 fanPos, Quaternion fanRot, float fanAngle, float fanRadius, ActorList& result) {
    const Fan fan(fanRot, fanAngle);
    ActorIndex* const index = CaughtUpIndex();
    if (!index) {
        for (const Ref<Actor>& actor : ActorsInSphere(fanPos, fanRadius)) {
            if (fan.Overlaps((actor->Position() - fanPos).WithY(0.0f), actor->Radius())) {
                result.push_back(actor);
            }
        }
        return !result.empty();
    }
    FoundActors found;
    index->VisitNear(fanPos, fanRadius, true, [&](const ActorIndex::Entry& entry, const Ref<Actor>& actor) {
        // The sphere test limits the distance in three dimensions, then the fan limits the angle
        // with the height left out.
        if (actor && IsWithin(entry, *actor, fanPos, fanRadius) &&
            fan.Overlaps((entry.Position - fanPos).WithY(0.0f), actor->Radius())) {
            found.Add(entry, actor);
        }
    });
    for (const Found& each : found.Sorted()) {
        result.push_back(each.Actor);
    }
    return !result.empty();
}

bool PointCollidesWithLevel(Vector3 point, Ref<Actor> excludeActorBlockers, ELevelLayer blockerLayer) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    // Without a level nothing collides, and a hole is let through even when its cell is blocked
    // for the layer.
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
    // An actor with several colliders on its body is listed once for each of them; colliders
    // without an actor are passed over. The colliders themselves must not be null.
    for (const Ref<Collider>& collider : colliders) {
        if (const Ref<Actor> actor = ActorOf(*collider)) {
            result.push_back(actor);
        }
    }
}

} // namespace Vantreel::SkillPhysics
