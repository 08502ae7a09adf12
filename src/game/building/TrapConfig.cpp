/*
 * Lists the fields of a trap's design for reflection, and on preload passes its three effect
 * references to SkillEffectUtil once the base class has done its own preloading.
 */
#include "game/building/TrapConfig.h"

#include "game/actors/ActorButtonConfig.h"
#include "game/building/BuildableConfig.h"
#include "game/operations/FindTargetsConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(TrapConfig, type) {
    type.FIELD(Trigger).FIELD(Trigger2).FIELD(KeepTarget).FIELD(PreferPlayersTarget);
    type.FIELD(TriggerButtonConfig).FIELD(RepairButtonConfig).FIELD(BuildConfig);
    type.FIELD(IdleVFX).FIELD(DestroyedVFX).FIELD(BoostVFX);
}

void TrapConfig::OnPreload() {
    Super::OnPreload();
    for (const WeakAssetReference* effect : {&IdleVFX, &DestroyedVFX, &BoostVFX}) {
        SkillEffectUtil::Preload(*effect);
    }
}

} // namespace Vantreel
