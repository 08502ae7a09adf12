#include "game/operations/FindTargetsConfig.h"

#include "framework/core/SeededRandom.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/math/Vector3Helper.h"
#include "game/actors/hero/Hero.h"
#include "game/level/LevelInstance.h"
#include "game/skills/SkillPhysics.h"
#include "game/skills/VerticalProgression.h"

#include <deque>

namespace Vantreel {

namespace {

using ActorList = FindTargetsConfig::ActorList;
using ELimitType = FindTargetsConfig::ELimitType;

/// Sight is tested from no farther than this from `Self`, in metres, so that a shape behind a wall finds nobody.
constexpr float MaxSightOriginDistance = 3.0f;

SeededRandom ShuffleRandom{25};

/// The targets of a search before its filter, in a list that all searches share, with room for every actor that could
/// be found, so that a search in a crowd allocates nothing and its caller's list grows only to what the filter keeps.
/// A filter may start a search of its own, which takes the next list.
class Candidates {
public:
    Candidates() : _Depth(Depth()++) {
        if (Lists().size() <= _Depth) {
            Lists().emplace_back();
        }
        List().clear();
        List().reserve(Actor::ActiveActors.size() + Hero::Companion.size() + 1);
    }
    Candidates(const Candidates&) = delete;
    Candidates& operator=(const Candidates&) = delete;
    ~Candidates() { --Depth(); }

    ActorList& List() const { return Lists()[_Depth]; }

private:
    /// Lists stay where they are when another is added.
    static std::deque<ActorList>& Lists() {
        static std::deque<ActorList> lists;
        return lists;
    }
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }

    std::size_t _Depth;
};

void AddIfAlive(Ref<Actor> actor, ActorList& result) {
    if (ActorStatic::IsSetAndAlive(actor)) {
        result.push_back(actor);
    }
}

void AddCompanions(Vector3 center, float radius, ActorList& result) {
    for (const Ref<Hero>& companion : Hero::Companion) {
        if (companion && companion->IsTargetable() &&
            Vector3Helper::IsInsideRange(companion->Position(), center, radius)) {
            result.emplace_back(companion);
        }
    }
}

void RemoveHidden(Vector3 selfPosition, Vector3 origin, ActorList& actors) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return;
    }
    const Vector3 eye = Vector3::MoveTowards(selfPosition, origin, MaxSightOriginDistance);
    std::erase_if(actors, [&](const Ref<Actor>& actor) {
        return level->IsPathBlocked(eye, actor->Position(), ELevelLayer::Default).has_value();
    });
}

/// Squared distances closer than this, in square metres, rank alike.
constexpr float DistanceTolerance = 0.001f;

/// Moves each actor in front of those that it precedes and keeps the order of the others. An insertion sort: the
/// lists are short, it allocates nothing, and unlike the standard sorts it needs no strict order.
template <class Precedes>
void SortBy(ActorList& actors, Precedes precedes) {
    for (auto next = actors.begin(); next != actors.end(); ++next) {
        auto slot = next;
        while (slot != actors.begin() && precedes(*next, *std::prev(slot))) {
            --slot;
        }
        std::rotate(slot, next, std::next(next));
    }
}

/// Negative when `a` is nearer to `origin` than `b`, positive when it is farther, and 0 within the tolerance. A
/// missing actor counts as the nearest.
int CompareDistance(const Ref<Actor>& a, const Ref<Actor>& b, Vector3 origin) {
    if (!a || !b) {
        return static_cast<int>(static_cast<bool>(a)) - static_cast<int>(static_cast<bool>(b));
    }
    const float difference = (a->Position() - origin).SqrMagnitude() - (b->Position() - origin).SqrMagnitude();
    if (std::abs(difference) < DistanceTolerance) {
        return 0;
    }
    return difference < 0 ? -1 : 1;
}

void Shuffle(ActorList& actors) {
    for (Ref<Actor>& actor : actors) {
        std::swap(actor, actors[ShuffleRandom.Next(static_cast<int>(actors.size()))]);
    }
}

void KeepPlayersTarget(ActorList& actors) {
    const Ref<Hero> player = Hero::Player();
    const Ref<Actor> target = player ? player->AutoAttackTarget() : nullptr;
    std::erase_if(actors, [&](const Ref<Actor>& actor) { return actor != target; });
}

/// Brings the actors that a limit should keep to the front.
void Rank(ActorList& actors, ELimitType limitType, Vector3 origin) {
    switch (limitType) {
    case ELimitType::Nearest:
        return SortBy(actors, [origin](const auto& a, const auto& b) { return CompareDistance(a, b, origin) < 0; });
    case ELimitType::Farthest:
        return SortBy(actors, [origin](const auto& a, const auto& b) { return CompareDistance(a, b, origin) > 0; });
    case ELimitType::Random:
        return Shuffle(actors);
    case ELimitType::PlayersTarget:
        return KeepPlayersTarget(actors);
    case ELimitType::Healthiest:
        return SortBy(actors, [](const auto& a, const auto& b) { return a->Health() > b->Health(); });
    case ELimitType::Unhealthiest:
        return SortBy(actors, [](const auto& a, const auto& b) { return a->Health() < b->Health(); });
    case ELimitType::None:
        return;
    }
}

} // namespace

REFLECT(FindTargetsConfig, type) {
    type.FIELD(Input).FIELD(AttachmentPointName).FIELD(Filter).FIELD(Radius).FIELD(CosArc).FIELD(Height).FIELD(Size);
    type.FIELD(Offset).FIELD(LineOfSight).FIELD(Limit).FIELD(LimitType);
}

int FindTargetsConfig::GetTargets(const OperationContext& opContext, ActorList& result, bool ignoreLimit,
                                  ELimitType overrideLimitType) const {
    result.clear();
    Actor& self = *opContext.Self();
    const Origin origin = GetOrigin(self);

    const Candidates candidates;
    ActorList& found = candidates.List();
    GetInput(opContext, origin, found);
    Filter.Compile()->Filter(found, opContext);
    if (LineOfSight) {
        RemoveHidden(self.Position(), origin.Position, found);
    }
    if (Limit > 0 && !ignoreLimit) {
        Rank(found, overrideLimitType != ELimitType::None ? overrideLimitType : LimitType, origin.Position);
        found.resize(std::min<std::size_t>(found.size(), Limit));
    }
    result.assign(found.begin(), found.end());
    return static_cast<int>(result.size());
}

Ref<Actor> FindTargetsConfig::GetFirstTarget(const OperationContext& opContext, ActorList& result) const {
    return GetTargets(opContext, result) > 0 ? result.front() : nullptr;
}

Ref<Actor> FindTargetsConfig::GetFirstTarget(const OperationContext& opContext, HashString tokenCategoryName,
                                             int categorySize, bool highPrioToken, ActorList& result) const {
    GetTargets(opContext, result);
    const auto found = std::ranges::find_if(result, [&](const Ref<Actor>& actor) {
        return actor->HasFreeToken(tokenCategoryName, categorySize, highPrioToken);
    });
    return found != result.end() ? *found : nullptr;
}

bool FindTargetsConfig::ContainsTarget(Ref<Actor> targetActor, const OperationContext& opContext, ActorList& result,
                                       bool ignoreLimit) const {
    if (!targetActor) {
        return false;
    }
    GetTargets(opContext, result, ignoreLimit);
    return std::ranges::find(result, targetActor) != result.end();
}

FindTargetsConfig::Origin FindTargetsConfig::GetOrigin(Actor& self) const {
    const bool isShape = Input == InputType::Sphere || Input == InputType::Box || Input == InputType::Fan;
    if (isShape && !HashString::IsNullOrEmpty(AttachmentPointName)) {
        if (const Ref<AttachmentPoint> point = self.FindAttachmentPoint(AttachmentPointName)) {
            return {point->Position(), point->Rotation()};
        }
    }
    return {self.Position() + self.Rotation() * Offset, self.Rotation()};
}

void FindTargetsConfig::GetInput(const OperationContext& opContext, const Origin& origin, ActorList& result) const {
    const float radius = VerticalProgressionExtensions::GetProgression(Radius, opContext.UsedSkill);
    switch (Input) {
    case InputType::Target:
        return AddIfAlive(opContext.Target(), result);
    case InputType::Originator:
        return AddIfAlive(opContext.Originator, result);
    case InputType::Self:
        return AddIfAlive(opContext.Self(), result);
    case InputType::SkillAimTarget:
        return AddIfAlive(opContext.SkillAimTarget, result);
    case InputType::LastSelf:
        return AddIfAlive(opContext.LastSelf(), result);
    case InputType::Companion:
        return AddCompanions(origin.Position, radius, result);
    case InputType::Player:
        if (const Ref<Hero> player = Hero::Player()) {
            result.emplace_back(player);
        }
        return;
    case InputType::Sphere:
        SkillPhysics::SphereCast(origin.Position, radius, result);
        return;
    case InputType::Box:
        SkillPhysics::BoxCast(origin.Position, origin.Rotation, Size, result);
        return;
    case InputType::Fan:
        SkillPhysics::OverlapFan(origin.Position, origin.Rotation, CosArc, radius, result);
        return;
    }
}

} // namespace Vantreel
