#pragma once

#include "framework/types/SkillNumber.h"
#include "game/operations/ActorFilter.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

/// Whether a pushed agent's chest or its back faces the way it slides.
ENUM(ELookDiration, NoChange, ForwardEased, BackwardEased, ForwardInstant, BackwardInstant);

/// Knocks the target agent back, and runs on it.
class PushConfig final : public OperationConfig {
    REFLECTED(PushConfig, OperationConfig);

public:
    static constexpr int LatestVersion = 1;

    int Version = LatestVersion;
    bool Knockdown = false;
    ELookDiration LookDirection = ELookDiration::BackwardEased;
    ESkillDirection Direction = ESkillDirection::ToAimPos;
    /// Whom the actor-based directions mean.
    EContextActor Actor = EContextActor::AimTarget;
    /// Go on past the aim position or the actor.
    bool Overshoot = false;
    /// Degrees to the right of `ActorFacingDirection`.
    SkillNumber DirectionOffset;
    /// Negates the offset for agents on the left of `LastSelf`.
    bool MirrorOffsetOverLastSelf = false;
    /// Metres from the aim position or the actor at which the push ends; 0 is no limit.
    SkillNumber MaxDistance;
    SkillNumber Distance{5.0f};
    /// Metres per second, as far as the animations can be stretched.
    SkillNumber Speed{5.0f};
    /// Seconds, standing up included.
    SkillNumber KnockdownDuration{1.0f};
    /// How many touched actors the agent passes; -1 is all.
    SkillNumber Penetration{-1.0f};
    ActorFilter PenetrationIgnoreFilter = DefaultFilters::NonePass();
    ActorFilter BlockFilter = DefaultFilters::NonePass();
    bool LevelIsBlocking = true;
    ActorFilter TouchFilter = DefaultFilters::EverythingPasses();
    /// Replaces the agent's radius when it is above 0.
    float TouchRadiusOverride = 0.0f;
    /// The target is the touched actor.
    Ref<OperationList> OnTouch;
    Ref<OperationList> OnBlocked;
    Ref<OperationList> OnReachedEnd;

    /// Brings seconds of sliding into the span that the animations allow.
    float ClampDuration(float duration) const;
    float MinimumPredictedDuration() const { return ClampDuration(Distance.Min() / Speed.Max()); }
    float MaximumPredictedDuration() const { return ClampDuration(Distance.Max() / Speed.Min()); }

    void GetChildOperations(List& result) const override;

private:
    void Apply(const OperationContext& context) override;
};

} // namespace Vantreel
