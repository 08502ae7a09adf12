#pragma once

#include "engine/math/AnimationCurve.h"
#include "framework/types/SkillNumber.h"
#include "game/operations/ActorFilter.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

/// How a skill moves its owner: a dash, a charge, a leap or a lunge.
class SkillMovementConfig final : public DataAsset {
    REFLECTED(SkillMovementConfig, DataAsset);

public:
    /// Replaced by `UseAnimRootMotion`; only stored assets still have it.
    bool GeneratePath = false;
    /// Follow the animation, or else a straight path.
    bool UseAnimRootMotion = true;
    ESkillDirection Direction = ESkillDirection::ToAimPos;
    /// Go on past the aim position or the actor.
    bool Overshoot = false;
    /// Stop on the far side of the aimed-at actor, however far that is.
    bool PassThrough = false;
    /// Metres between the two afterwards.
    float PassThroughPadding = 0.0f;
    SkillNumber Distance{5.0f};
    /// Metres per second.
    SkillNumber Speed{5.0f};
    /// The share of the way over the share of the time.
    AnimationCurve ProgressCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool InterruptedByLevel = false;
    ActorFilter InterruptFilter = DefaultFilters::NonePass();
    ActorFilter TouchFilter = DefaultFilters::OnlyZombies();
    /// Replaces the radius of the touch and interrupt sweeps when it is above 0.
    float TouchRadiusOverride = 0.0f;
    /// The target is the touched actor.
    Ref<OperationList> OnTouch;
    /// For the actor of a `ToActor` movement, which is then not touched.
    Ref<OperationList> OnReachedActor;
    Ref<OperationList> OnReachedEnd;

    void Preload() const;
    void GetChildOperations(OperationConfig::List& result) const;
};

} // namespace Vantreel
