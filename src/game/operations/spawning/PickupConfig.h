#pragma once

#include "game/actors/ActorConfig.h"
#include "game/skills/SkillTypes.h"

namespace Vantreel {

/// The design of something that the hero collects. Its template brings the behaviour that reads it.
class PickupConfig final : public ActorConfig {
    REFLECTED(PickupConfig, ActorConfig);

public:
    /// The collector's skill that it executes.
    SkillTag Tag = SkillTag::None;
    /// Seconds in the world, and how many of the last are the warning.
    float LifeTime = 10.0f;
    float WarningTime = 3.0f;
    /// Loops for as long as it is active.
    WeakAssetReference ActiveEffect;
    WeakAssetReference CollectedEffect;

    std::string SpawnAnimationStateName;
    WeakAssetReference SpawnEffect;
    std::string IdleAnimationStateName;
    WeakAssetReference IdleEffect;
    std::string WarningAnimationStateName;
    WeakAssetReference WarningEffect;
    std::string ExpiredAnimationStateName;
    WeakAssetReference ExpiredEffect;
    std::string AttractAnimationStateName;
    WeakAssetReference AttractEffect;
};

} // namespace Vantreel
