/*
 * Turns an agent's weak cue references into loaded cues, and picks the extra cue that a damage
 * type adds to a death. The agent's getters load through their reference when called, while
 * AudioDeathConfig holds its cues directly and is itself a shared instance, loaded on first use
 * and dropped when a scene unloads. Both configs prepare their sounds through CreatePools.
 */
#include "game/actors/AgentAudioConfig.h"

#include "framework/audio/AudioCueConfig.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "game/actors/DamageTypeAudioCues.h"

namespace Vantreel {

namespace {

// Null entries are skipped, so callers can pass optional cues unchecked.
void CreatePools(std::initializer_list<Ref<AudioCueConfig>> cues) {
    for (const Ref<AudioCueConfig> cue : cues) {
        if (cue) {
            cue->CreatePool();
        }
    }
}

} // namespace

REFLECT(AgentAudioConfig, type) {
    type.FIELD(Death).FIELD(TakeDamage).FIELD(Kill).FIELD(FootstepL).FIELD(FootstepR);
    type.FIELD(Jump).FIELD(Throw).FIELD(Grab).FIELD(FirstAppear).FIELD(Appear);
}

REFLECT(AudioDeathConfig, type) {
    type.FIELD(AcidAudioCue).FIELD(ElectricityAudioCue).FIELD(ExplosionAudioCue).FIELD(FireAudioCue);
    type.FIELD(HoleAudioCue).FIELD(IceAudioCue).FIELD(PhysicalAudioCue);
}

// The instance sits in a static, which would otherwise hold the config past the scene it was
// loaded in.
HOOK(SceneUnloaded, AudioDeathConfig::OnSceneUnloaded);
RESET_STATIC(ApplicationRestart, AudioDeathConfig::_Instance);

Ref<AudioCueConfig> AgentAudioConfig::DeathAudioCue() const {
    return Death.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::TakeDamageAudioCue() const {
    return TakeDamage.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::KillAudioCue() const {
    return Kill.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::FootstepLAudioCue() const {
    return FootstepL.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::FootstepRAudioCue() const {
    return FootstepR.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::JumpAudioCue() const {
    return Jump.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::ThrowAudioCue() const {
    return Throw.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::GrabAudioCue() const {
    return Grab.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::FirstAppearAudioCue() const {
    return FirstAppear.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> AgentAudioConfig::AppearAudioCue() const {
    return Appear.Load<AudioCueConfig>();
}

void AgentAudioConfig::CreatePool() const {
    // Building the list calls the getters, so the cues are loaded before their pools are made.
    // Agent::InitAudio relies on this to have them prepared ahead of the event sounds.
    CreatePools({DeathAudioCue(), TakeDamageAudioCue(), KillAudioCue(), FootstepLAudioCue(), FootstepRAudioCue(),
                 JumpAudioCue(), ThrowAudioCue(), GrabAudioCue(), AppearAudioCue(), FirstAppearAudioCue()});
}

Ref<AudioDeathConfig> AudioDeathConfig::Instance() {
    // A failed load leaves the static null, so the next call tries again, and callers must check
    // the result as Agent::PlayDeathSound does.
    if (!_Instance) {
        _Instance = WeakAssetReference::CreateFromGUID(AssetGUID).Load<AudioDeathConfig>();
    }
    return _Instance;
}

Ref<AudioCueConfig> AudioDeathConfig::GetAudioCue(DamageType damageType) const {
    switch (damageType) {
    case DamageType::Explosion:
        return ExplosionAudioCue;
    case DamageType::Hole:
        return HoleAudioCue;
    // A type without a case above, Fire for example, is left to ElementalAudioCue.
    default:
        return ElementalAudioCue(*this, damageType);
    }
}

void AudioDeathConfig::CreatePool() const {
    CreatePools({AcidAudioCue, ElectricityAudioCue, ExplosionAudioCue, FireAudioCue, HoleAudioCue, IceAudioCue,
                 PhysicalAudioCue});
}

} // namespace Vantreel
