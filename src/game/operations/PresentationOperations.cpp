/*
 * Operations that are seen or heard and leave the game state alone. Preloading prepares the effect
 * or the cue; applying then picks an actor from the context and plays on it, or does nothing when
 * that actor is absent.
 */
#include "game/operations/PresentationOperations.h"

#include "framework/audio/AudioCueConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/Weapon.h"
#include "game/operations/AudioWeaponDamageTypeConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(VFXConfig, type) {
    type.FIELD(OneShotEffectPrefab).FIELD(OnActorPosition);
}

void VFXConfig::Apply(const OperationContext& context) {
    if (const Ref<Actor> actor = context.Get(OnActorPosition)) {
        SkillEffectUtil::PlayOneShot(OneShotEffectPrefab, SkillEffectPlayArgs::At(actor->Position(), context));
    }
}

void VFXConfig::OnPreload() {
    SkillEffectUtil::Preload(OneShotEffectPrefab);
}

REFLECT(AudioPlayCueConfig, type) {
    type.FIELD(AudioCue).FIELD(OnActor);
}

void AudioPlayCueConfig::Apply(const OperationContext& context) {
    // The cue is tested as well as the actor, because `OnDataAssetUnloadingScene` empties the
    // handle that `OnPreload` filled.
    if (const Ref<Actor> actor = context.Get(OnActor); actor && _AudioCue) {
        actor->PlaySound(_AudioCue);
    }
}

void AudioPlayCueConfig::OnPreload() {
    _AudioCue = AudioCue.Load<AudioCueConfig>();
}

REFLECT(AudioPlayWeaponImpactConfig, type) {}

void AudioPlayWeaponImpactConfig::Apply(const OperationContext& context) {
    const Ref<Hero> hero = context.Originator.As<Hero>();
    // An originator that is no hero, or a hero without a weapon, makes neither of the two sounds.
    if (!hero || !hero->GetWeapon()) {
        return;
    }
    hero->PlaySound(hero->GetWeapon()->ImpactAudioCue());
    hero->PlaySound(AudioWeaponDamageTypeConfig::Instance()->GetAudioCue(context.DefaultDamageType));
}

} // namespace Vantreel
