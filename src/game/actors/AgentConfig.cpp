/*
 * Registers the agent config's fields for reflection and maps a damage type to its hit effect,
 * which Agent::ShowHit plays.
 */
#include "game/actors/AgentConfig.h"

#include "game/actors/AgentAudioConfig.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

REFLECT(AgentConfig, type) {
    type.FIELD(AI).FIELD(AIEndFight).FIELD(AudioConfig);
    type.FIELD(HitPhysicalVFX).FIELD(HitFireVFX).FIELD(HitIceVFX).FIELD(HitElectricityVFX).FIELD(HitAcidVFX);
}

const WeakAssetReference& AgentConfig::GetHitVFX(DamageType damageType) const {
    switch (damageType) {
    case DamageType::Physical:
        return HitPhysicalVFX;
    case DamageType::Fire:
        return HitFireVFX;
    case DamageType::Ice:
        return HitIceVFX;
    case DamageType::Electricity:
        return HitElectricityVFX;
    case DamageType::Acid:
        return HitAcidVFX;
    // Explosion and Hole end up here, so they have no hit effect of their own.
    default:
        return WeakAssetReference::Empty;
    }
}

} // namespace Vantreel
