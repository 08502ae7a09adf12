#pragma once

#include "game/actors/ActorConfig.h"
#include "game/actors/DamageType.h"

namespace Vantreel {

class AgentAudioConfig;
class AIConfig;

/// The configuration of an actor that walks.
class AgentConfig : public ActorConfig {
    REFLECTED(AgentConfig, ActorConfig);

public:
    Ref<AIConfig> AI;
    /// Replaces `AI` for a companion in an island's end fight.
    Ref<AIConfig> AIEndFight;
    WeakAssetReference HitPhysicalVFX;
    WeakAssetReference HitFireVFX;
    WeakAssetReference HitIceVFX;
    WeakAssetReference HitElectricityVFX;
    WeakAssetReference HitAcidVFX;
    Ref<AgentAudioConfig> AudioConfig;

    /// The empty reference for a type that has no hit effect.
    const WeakAssetReference& GetHitVFX(DamageType damageType) const;
};

} // namespace Vantreel
