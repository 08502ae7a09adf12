/*
 * Registers the fields of a consumable's configuration for reflection and loads ahead what its use
 * will show.
 */
#include "game/building/ConsumableConfig.h"

#include "game/skills/SkillConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(ConsumableConfig, type) {
    type.FIELD(InputType).FIELD(Condition).FIELD(ColliderLayer);
    type.FIELD(ValidVFX).FIELD(AttachValidVFXToPlayer).FIELD(DontShowCurve).FIELD(PlacingVFX);
    type.FIELD(ClampPlayerDistance).FIELD(ThrowInitAnim).FIELD(ThrowLoopAnim);
    type.FIELD(AllowBlockedCells).FIELD(AllowBlockPlayerCells).FIELD(AllowGoalCells).FIELD(DontSnapToCell);
    type.FIELD(Skill);
}

void ConsumableConfig::PreloadVFX() const {
    // The skill is optional; without one, only the two effects are preloaded.
    if (Skill) {
        Skill->Preload();
    }
    SkillEffectUtil::Preload(ValidVFX);
    SkillEffectUtil::Preload(PlacingVFX);
}

// Registers the link from the model back to its configuration.
REFLECT(ConsumablePrefab, type) {
    type.FIELD(Config);
}

} // namespace Vantreel
