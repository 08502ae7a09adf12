/*
 * Registers the skill's design for reflection, preloads what a skill plays and collects its
 * operations. `Preload` passes on to the tick operations, the movement, the effects and the
 * sounds. `GetAllOperations` builds on `GetChildOperations` and descends from each direct child.
 */
#include "game/skills/SkillConfig.h"

#include "game/actors/BuffCategoryConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/operations/FindTargetsConfig.h"
#include "game/skills/SkillAudioConfig.h"
#include "game/skills/SkillEffectUtil.h"
#include "game/skills/SkillMovementConfig.h"

namespace Vantreel {

REFLECT(SkillConfig, type) {
    type.FIELD(Enabled).FIELD(Version).FIELD(Tag).FIELD(OverrideTargeting).FIELD(FindTarget).FIELD(UpdateAim);
    type.FIELD(StaminaCost).FIELD(Range).FIELD(TurnToTarget).FIELD(IgnoreSkillRequirements).FIELD(Instant);
    type.FIELD(InstantActivation).FIELD(OriginatorFilter).FIELD(TargetFilter);
    type.FIELD(CastInterrupts).FIELD(ChannelInterrupts).FIELD(CastDuration).FIELD(ChannelDuration);
    type.FIELD(TurnInstantly).FIELD(Move).FIELD(Movement).FIELD(TurnWhileExecuting);
    type.FIELD(Ticks).FIELD(FirstTickDelay).FIELD(TicksTotalDuration).FIELD(OnTick);
    // A `Formerly` belongs to the `FIELD` just before it, so a field inserted between the two
    // would take over the older name.
    type.FIELD(ChannelCharges).Formerly("Charges").Formerly("MagazineCapacity");
    type.FIELD(RechargeType).Formerly("ReloadType").FIELD(RechargeDuration).Formerly("ReloadDuration");
    type.FIELD(ChannelBuff).FIELD(StartAtChannelStart).FIELD(Category).FIELD(ValueBuffs);
    type.FIELD(CastAnimation).FIELD(ScaleCastAnimation).FIELD(ChannelAnimation).FIELD(ScaleChannelAnimation);
    type.FIELD(RechargeAnimation).FIELD(ScaleRechargeAnimation);
    type.FIELD(VerifyAnimationScaling).FIELD(TEMP_DontScaleAnimationWithoutReleaseEvent);
    type.FIELD(IdleVFX).FIELD(ActiveVFX).FIELD(CastVFX).FIELD(ChannelVFX).FIELD(RechargeVFX).Formerly("ReloadVFX");
    type.FIELD(FirstTickVFX).FIELD(TickVFX).FIELD(DeathConfig).FIELD(AudioConfig);
}

void SkillConfig::Preload() const {
    OperationConfigStatics::Preload(OnTick);
    // Movement and audio are optional, so both are checked before use.
    if (Movement) {
        Movement->Preload();
    }
    for (const auto* effect : {&IdleVFX, &CastVFX, &ChannelVFX, &RechargeVFX, &ActiveVFX, &FirstTickVFX, &TickVFX}) {
        SkillEffectUtil::Preload(*effect);
    }
    if (AudioConfig) {
        AudioConfig->CreatePool();
    }
}

OperationConfig::List SkillConfig::GetChildOperations() const {
    // `OnTick` goes in even when it is unset. With neither `OnTick` nor `Movement` the result is
    // one empty entry, not an empty list, so callers must check each entry.
    OperationConfig::List result{OnTick};
    if (Movement) {
        Movement->GetChildOperations(result);
    }
    return result;
}

OperationConfig::List SkillConfig::GetAllOperations() const {
    OperationConfig::List result;
    for (const Ref<OperationConfig>& child : GetChildOperations()) {
        // Skips the empty entries that `GetChildOperations` lets through; a config with no
        // operations thus gives an empty list here.
        if (child) {
            child->AppendAllOperations(result);
        }
    }
    return result;
}

} // namespace Vantreel
