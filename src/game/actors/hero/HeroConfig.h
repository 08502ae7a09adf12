#pragma once

#include "game/actors/AgentConfig.h"
#include "game/ai/behaviours/GrabConfig.h"

namespace Vantreel {

/// The tuning of one hero. Times are seconds and distances metres.
class HeroConfig final : public AgentConfig {
    REFLECTED(HeroConfig, AgentConfig);

public:
    /// The longest pause between two blows of a combo.
    float ComboReactionSpeed = 2.0f;
    /// How long after a blow the hero may fast-step to a target that is out of range.
    float FastStepReactionSpeed = 2.0f;
    /// Beyond it the ranged stomp replaces the stomp.
    float RangedStompMinRange = 3.0f;
    /// The hero runs to anything that is farther.
    int WalkRange = 5;
    /// How many zombies may have aggro on the hero at once.
    int MaxZombieAggroCount = 8;
    /// Stored assets have it; it has no effect in play.
    float PickupRadius = 3.0f;
    /// How long a blow must have channelled before a quick tap can cut it short.
    float ComboInterruptionTimer = 0.3f;
    /// Added to the stay of this hero's companions.
    float ExtraCompanionDuration = 0.0f;
    GrabConfigHeroVisuals HunterVisuals;
    /// As a companion, this hero never leaves.
    bool UnlimitedDuration = false;
};

} // namespace Vantreel
