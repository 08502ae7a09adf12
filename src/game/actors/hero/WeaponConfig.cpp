/*
 * Registers a weapon config's fields and preloads its skills, buffs and impact sound before the
 * weapon is used.
 */
#include "game/actors/hero/WeaponConfig.h"

#include "framework/audio/SoundManager.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/skills/SkillConfig.h"

namespace Vantreel {

REFLECT(WeaponConfig, type) {
    type.FIELD(AttachmentPoints).FIELD(DamageType).FIELD(Category).FIELD(Skills).FIELD(Buffs).FIELD(ImpactAudioCue);
}

void WeaponConfig::Preload() const {
    for (const Ref<SkillConfig>& skill : Skills) {
        // Empty entries in the list are allowed and skipped.
        if (skill) {
            skill->Preload();
        }
    }
    for (const Ref<BuffConfig>& buff : Buffs) {
        OperationConfigStatics::Preload(buff);
    }
    SoundManager::Preload(ImpactAudioCue);
}

} // namespace Vantreel
