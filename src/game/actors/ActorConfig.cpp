/*
 * Implements the data assets that describe kinds of actors: their reflected fields, model choice,
 * skill lookup, speeds and preloading. Validate runs after loading and overrides settings that
 * don't suit the type, so the loaded values are not always the ones in effect. Both asset classes
 * derive their enum value from the asset name on first use and build their filter from it.
 */
#include "game/actors/ActorConfig.h"

#include "framework/core/Dbg.h"
#include "framework/core/SeededRandom.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "game/navigation/MovementConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/skills/SkillConfig.h"

namespace Vantreel {

namespace {

// Shared by all configs. The fixed seed makes the sequence of draws repeat from run to run, so a
// pick depends on how many were made before.
SeededRandom prefabRandom{14};

constexpr float DefaultStamina = 100.0f;

} // namespace

REFLECT(ActorTypeAsset, type) {
    type.FIELD(GenerateCollider).FIELD(ColliderLayer).FIELD(VictimsGeneratePickups);
}

REFLECT(PrefabItem, type) {
    type.FIELD(Level).FIELD(Prefab);
}

REFLECT(PrefabContainer, type) {
    type.FIELD(UseGameItemLevel).FIELD(Items);
}

REFLECT(ActorConfig, type) {
    type.FIELD(Type).FIELD(PrefabContainer).FIELD(Version);
    type.FIELD(Indestructible).FIELD(PushImmumity).FIELD(InstantKillImmumity).FIELD(StunImmumity);
    type.FIELD(Revives).FIELD(Health).FIELD(HasHealthBar).FIELD(Stamina).FIELD(MaxCarryWeight);
    type.FIELD(ExhaustedThreshold).FIELD(Radius).FIELD(Height).FIELD(InCombatDuration).FIELD(PickupDrop);
    type.FIELD(Movement).FIELD(PermanentSkills).FIELD(PermanentBuffs).FIELD(AttachmentPoints);
    type.AfterLoad(&Self::Validate);
}

AssetEnum<ActorTypeAsset>::Value ActorTypeAsset::EnumValue() const {
    // Cached on first use, so a later change of name would not be noticed.
    if (!_EnumValue) {
        _EnumValue = Name();
    }
    return *_EnumValue;
}

AssetFilter ActorTypeAsset::GetFilter() const {
    return {.Values = {.ActorType = EnumValue().RawValue()}};
}

AssetEnum<ActorConfig>::Value ActorConfig::EnumValue() const {
    if (!_EnumValue) {
        _EnumValue = Name();
    }
    return *_EnumValue;
}

AssetFilter ActorConfig::GetFilter() const {
    return {.Values = {.ActorConfig = EnumValue().RawValue()}};
}

// The index means a variation or an item level, depending on UseGameItemLevel.
WeakAssetReference ActorConfig::GetPrefab(int variationIndex) const {
    const std::vector<PrefabItem>& items = PrefabContainer.Items;
    if (items.empty()) {
        return WeakAssetReference::Empty;
    }
    if (!PrefabContainer.UseGameItemLevel) {
        // Wraps around: with 3 items, index 4 picks item 1.
        return items[static_cast<std::size_t>(variationIndex) % items.size()].Prefab;
    }
    // Takes the first item whose Level reaches the wanted one, so Items must be sorted by rising
    // Level. With levels 3, 6 and 9, level 4 gets the second item and level 12 falls back to the
    // last.
    const auto stage =
        std::ranges::find_if(items, [&](const PrefabItem& item) { return item.Level >= variationIndex; });
    return stage != items.end() ? stage->Prefab : items.back().Prefab;
}

WeakAssetReference ActorConfig::GetRandomPrefab() const {
    const std::vector<PrefabItem>& items = PrefabContainer.Items;
    return items.empty() ? WeakAssetReference::Empty : items[prefabRandom.Next(static_cast<int>(items.size()))].Prefab;
}

// Skips empty entries; if several skills share the tag, the first wins.
Ref<SkillConfig> ActorConfig::FindSkillConfig(SkillTag tag) const {
    const auto found =
        std::ranges::find_if(PermanentSkills, [tag](Ref<SkillConfig> skill) { return skill && skill->Tag == tag; });
    return found != PermanentSkills.end() ? *found : nullptr;
}

ELevelLayer ActorConfig::NavigationLayer() const {
    return Movement ? Movement->NavigationLayer : ELevelLayer::Default;
}

float ActorConfig::WalkSpeed() const {
    return Movement ? Movement->WalkSpeedInMeterPerSec : 0.0f;
}

float ActorConfig::RunSpeed() const {
    return Movement ? Movement->RunSpeedInMeterPerSec : 0.0f;
}

// An exception ends the whole pass, so the remaining skills, buffs and OnPreload are skipped, but
// the caller carries on.
void ActorConfig::Preload() {
    try {
        for (const Ref<SkillConfig> skill : PermanentSkills) {
            if (skill) {
                skill->Preload();
            }
        }
        for (const Ref<BuffConfig> buff : PermanentBuffs) {
            OperationConfigStatics::Preload(buff);
        }
        OnPreload();
    } catch (const std::exception& exception) {
        Dbg::Error(this, "Preload failed: {0}", Describe(exception));
    }
}

void ActorConfig::Validate() {
    if (!Type) {
        return;
    }
    // Types are recognised by asset name, so renaming one of these assets would disable its
    // overrides.
    const bool isProjectile = Type->Name() == "Projectile";
    const bool isInert = isProjectile || Type->Name() == "Pickup";
    // For a trap this is the only override; its health bar and skills stay as configured.
    if (isInert || Type->Name() == "Trap") {
        Stamina = DefaultStamina;
    }
    if (isInert) {
        HasHealthBar = false;
        StunImmumity = true;
        Indestructible = true;
    }
    // Pickups keep their permanent skills and buffs; only projectiles lose them.
    if (isProjectile) {
        PermanentSkills.clear();
        PermanentBuffs.clear();
    }
}

} // namespace Vantreel
