#pragma once

#include "framework/types/HashString.h"
#include "framework/types/SkillNumber.h"
#include "game/operations/ActorFilter.h"
#include "game/operations/OperationContext.h"

namespace Vantreel {

/// Says which actors an effect reaches: it collects some, filters them, and may sort and cut the list.
class FindTargetsConfig final : public DataAsset {
    REFLECTED(FindTargetsConfig, DataAsset);

public:
    using ActorList = std::vector<Ref<Actor>>;

    ENUM(InputType, Target = 0, Originator = 1, Self = 2, Sphere = 3, Box = 5, SkillAimTarget = 7, Fan = 8, Player = 9,
         LastSelf = 10, Companion = 11);
    ENUM(ELimitType, None, Nearest, Farthest, Random, PlayersTarget, Healthiest, Unhealthiest);

    InputType Input = InputType::Target;
    /// Places a shape on that point of `Self`, in place of `Offset`.
    HashString AttachmentPointName;
    ActorFilter Filter = DefaultFilters::EverythingPasses();
    /// Metres, for a sphere, a fan and companions.
    SkillNumber Radius{2.5f};
    /// The cosine of half the fan's angle.
    float CosArc = 0.0f;
    /// The search does not use it.
    float Height = 1.0f;
    /// The box's edges.
    Vector3 Size = Vector3::One;
    /// Local to `Self`.
    Vector3 Offset;
    bool LineOfSight = false;
    /// 0 is no limit, and then the list is not sorted either.
    int Limit = 0;
    ELimitType LimitType = ELimitType::None;

    /// Replaces the contents of `result` and gives their number. The context must have a `Self`.
    int GetTargets(const OperationContext& opContext, ActorList& result, bool ignoreLimit = false,
                   ELimitType overrideLimitType = ELimitType::None) const;
    Ref<Actor> GetFirstTarget(const OperationContext& opContext, ActorList& result) const;
    /// The first that has a free targeting token.
    Ref<Actor> GetFirstTarget(const OperationContext& opContext, HashString tokenCategoryName, int categorySize,
                              bool highPrioToken, ActorList& result) const;
    bool ContainsTarget(Ref<Actor> targetActor, const OperationContext& opContext, ActorList& result,
                        bool ignoreLimit = false) const;

private:
    struct Origin {
        Vector3 Position;
        Quaternion Rotation;
    };

    Origin GetOrigin(Actor& self) const;
    void GetInput(const OperationContext& opContext, const Origin& origin, ActorList& result) const;
};

} // namespace Vantreel
