/*
 * Registers the fields of the grab's settings for reflection and loads ahead the buff, effects and
 * sounds that an attempt uses. GrabBehaviour calls Preload from its own OnPreload.
 */
#include "game/ai/behaviours/GrabConfig.h"

#include "framework/audio/SoundManager.h"
#include "game/operations/BuffConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(GrabConfigBalance, type) {
    type.FIELD(TriggerRange).FIELD(CastDuration).FIELD(ChargeSpeed).FIELD(ChargeDistance).FIELD(ChargeOvershoot);
    type.FIELD(GrabTriggerRange).Formerly("HugTriggerRange");
    type.FIELD(ResistCooldown).FIELD(ResistCount).FIELD(Cooldown).FIELD(PlayerCooldown);
}

REFLECT(GrabConfigVisuals, type) {
    type.FIELD(TapTextInterval).FIELD(CastVFX).FIELD(ChargeVFX).FIELD(ResistVFX).FIELD(ShoveOffVFX);
    type.FIELD(CastAnimation).FIELD(ChargeLoopAnimation).FIELD(StandUpAnimation);
    type.FIELD(CastAudioCue).FIELD(ChargeAudioCue).FIELD(ShoveOffAudioCue);
}

REFLECT(GrabConfigHeroVisuals, type) {
    type.FIELD(HunterGrabStartAnimation).FIELD(HunterResistAnimation).FIELD(HunterShoveOffAnimation);
    // Each former name belongs to the field just before it, so the two must stay together in the
    // chain.
    type.FIELD(HeroGrabStartAnimation).Formerly("HugLoopAnimation");
    type.FIELD(HeroGrabResistAnimation).Formerly("HugResistAnimation");
    type.FIELD(HeroGrabShoveOffAnimation).Formerly("HugShoveOffAnimation");
}

REFLECT(GrabConfig, type) {
    type.FIELD(Balance).FIELD(GrabBuff).Formerly("HugBuff").FIELD(Visuals);
}

void GrabConfig::Preload() const {
    OperationConfigStatics::Preload(GrabBuff);
    // The lists hold pointers, so the references are not copied. A new effect or cue has to be
    // added here too, or this method does not load it ahead.
    for (const auto* effect : {&Visuals.CastVFX, &Visuals.ChargeVFX, &Visuals.ResistVFX, &Visuals.ShoveOffVFX}) {
        SkillEffectUtil::Preload(*effect);
    }
    for (const auto* cue : {&Visuals.CastAudioCue, &Visuals.ChargeAudioCue, &Visuals.ShoveOffAudioCue}) {
        SoundManager::Preload(*cue);
    }
}

} // namespace Vantreel
