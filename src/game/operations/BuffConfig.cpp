/*
 * Puts buffs on actors and raises their buffable values. Both operations pass over a target that
 * is missing or dead. A `BuffConfig` only hands itself and a context to the target, which keeps
 * the buff from there on.
 */
#include "game/operations/BuffConfig.h"

#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/Actor.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(BuffedValueConfig, type) {
    type.FIELD(Type).FIELD(Value);
}

void BuffedValueConfig::Apply(const OperationContext& context) {
    if (const Ref<Actor> target = context.Target(); ActorStatic::IsSetAndAlive(target)) {
        // The amount is drawn anew on every call, so a value given as a range can differ from one
        // frame to the next.
        target->IncreaseBuffedValue(Type, Value.Random(context.BoostLevel()));
    }
}

REFLECT(BuffConfig, type) {
    type.FIELD(Weaknesses).FIELD(IsShownOnUI).FIELD(Icon).FIELD(NameAsset).FIELD(DescriptionAsset);
    type.FIELD(InfiniteDuration).FIELD(Duration).FIELD(InitialDelay).FIELD(Category).FIELD(CancelBuff);
    type.FIELD(SuppressBuff).FIELD(SuppressDuration).FIELD(AddBahavior).FIELD(MaxStacks).FIELD(ValueBuffs);
    type.FIELD(SingleTrigger).FIELD(SingleOperations);
    type.FIELD(Trigger).FIELD(Ticks).FIELD(TickDuration).FIELD(MaxTriggerCount).FIELD(TriggerCooldown);
    type.FIELD(Filter).FIELD(DamageTypeFilter).FIELD(Operations).FIELD(Effect).FIELD(AudioConfig);
}

// Appends to the list and keeps what is in it. Either operation list may be null and is added all
// the same.
void BuffConfig::GetChildOperations(List& result) const {
    result.insert(result.end(), {Operations, SingleOperations});
    result.insert(result.end(), ValueBuffs.begin(), ValueBuffs.end());
}

void BuffConfig::Apply(const OperationContext& context) {
    if (const Ref<Actor> target = context.Target(); ActorStatic::IsSetAndAlive(target)) {
        target->AddBuff_FromBuffConfig(*this, context.RunOn(target));
    }
}

void BuffConfig::OnPreload() {
    Super::OnPreload();
    // The audio is optional, and its pool is made here rather than when the buff first sounds.
    if (AudioConfig) {
        AudioConfig->CreatePool();
    }
    SkillEffectUtil::Preload(Effect);
}

} // namespace Vantreel
