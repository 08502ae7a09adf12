/*
 * Keeps one shared table of weapon hit sounds, loaded by its GUID when first asked for. Unloading
 * a scene or restarting the application clears the shared reference, so the next `Instance` call
 * loads it again.
 */
#include "game/operations/AudioWeaponDamageTypeConfig.h"

#include "framework/audio/AudioCueConfig.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "game/actors/DamageTypeAudioCues.h"

namespace Vantreel {

REFLECT(AudioWeaponDamageTypeConfig, type) {
    type.FIELD(AcidAudioCue).FIELD(ElectricityAudioCue).FIELD(FireAudioCue).FIELD(IceAudioCue).FIELD(PhysicalAudioCue);
}

HOOK(SceneUnloaded, AudioWeaponDamageTypeConfig::OnSceneUnloaded);
RESET_STATIC(ApplicationRestart, AudioWeaponDamageTypeConfig::_Instance);

Ref<AudioWeaponDamageTypeConfig> AudioWeaponDamageTypeConfig::Instance() {
    // A load that gives null is not remembered, and the next call tries again.
    if (!_Instance) {
        _Instance = WeakAssetReference::CreateFromGUID(std::string(AssetGUID)).Load<AudioWeaponDamageTypeConfig>();
    }
    return _Instance;
}

Ref<AudioCueConfig> AudioWeaponDamageTypeConfig::GetAudioCue(DamageType damageType) const {
    return ElementalAudioCue(*this, damageType);
}

void AudioWeaponDamageTypeConfig::CreatePool(DamageType damageType) const {
    // A damage type without a cue needs no pool.
    if (const Ref<AudioCueConfig> cue = GetAudioCue(damageType)) {
        cue->CreatePool();
    }
}

} // namespace Vantreel
