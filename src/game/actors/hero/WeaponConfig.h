#pragma once

#include "game/actors/ConfigWithPrefabs.h"
#include "game/actors/DamageType.h"

namespace Vantreel {

class AttachmentPointConfig;
class BuffConfig;
class SkillConfig;

/// What a weapon brings to the hero who holds it.
class WeaponConfig final : public ConfigWithSinglePrefab {
    REFLECTED(WeaponConfig, ConfigWithSinglePrefab);

public:
    ENUM(EWeaponCategory, None, Heavy, Blunt, Blade);

    /// On the weapon's model; they join the hero's own.
    Ref<AttachmentPointConfig> AttachmentPoints;
    /// For those of the hero's attacks that name no type of their own.
    Vantreel::DamageType DamageType = Vantreel::DamageType::Default;
    EWeaponCategory Category = EWeaponCategory::Heavy;
    /// They replace the hero's skills of the same tags.
    std::vector<Ref<SkillConfig>> Skills;
    std::vector<Ref<BuffConfig>> Buffs;
    /// The sound of a hit, beneath that of the damage type.
    WeakAssetReference ImpactAudioCue;

    void Preload() const;
};

} // namespace Vantreel
