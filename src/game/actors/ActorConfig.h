#pragma once

#include "framework/content/AssetEnum.h"
#include "framework/types/SkillNumber.h"
#include "game/actors/ConfigWithPrefabs.h"
#include "game/level/LevelTypes.h"
#include "game/operations/FilterValues.h"
#include "game/skills/SkillTypes.h"

namespace Vantreel {

class AttachmentPointConfig;
class BuffConfig;
class MovementConfig;
class SkillConfig;

/// A group of actor kinds, such as "Zombie" or "Trap", known by its asset name.
class ActorTypeAsset final : public DataAsset, public IActorFilterAsset, public AssetEnumFlags {
    REFLECTED(ActorTypeAsset, DataAsset);

public:
    /// Its actors get a collider for skills to find, on the lowest layer of `ColliderLayer`.
    bool GenerateCollider = true;
    LayerMask ColliderLayer;
    /// Those whom its actors kill drop their pickups.
    bool VictimsGeneratePickups = true;

    AssetEnum<ActorTypeAsset>::Value EnumValue() const;
    AssetFilter GetFilter() const override;

private:
    mutable std::optional<AssetEnum<ActorTypeAsset>::Value> _EnumValue;
};

/// One model of an actor kind.
struct PrefabItem {
    REFLECTED_VALUE(PrefabItem);

    /// The highest item level that it serves.
    int Level = 0;
    WeakAssetReference Prefab;
};

/// The models of an actor kind: either variations, or stages by item level.
struct PrefabContainer {
    REFLECTED_VALUE(PrefabContainer);

    bool UseGameItemLevel = false;
    std::vector<PrefabItem> Items;
};

/// What all actors of one kind have in common.
class ActorConfig : public ConfigWithPrefabs, public IActorFilterAsset, public AssetEnumFlags {
    REFLECTED(ActorConfig, ConfigWithPrefabs);

public:
    static constexpr int InfiniteRevives = -1;

    Ref<ActorTypeAsset> Type;
    Vantreel::PrefabContainer PrefabContainer;
    /// Takes no damage and cannot die.
    bool Indestructible = false;
    bool PushImmumity = false;
    bool InstantKillImmumity = false;
    /// How often it falls into coma instead of dying.
    int Revives = 0;
    SkillNumber Health{100.0f};
    bool HasHealthBar = true;
    float Stamina = 100.0f;
    /// Loot bags at a time.
    int MaxCarryWeight = 1;
    bool StunImmumity = false;
    /// The fraction of the maximum health below which an agent idles exhausted.
    float ExhaustedThreshold = 0.0f;
    /// Of the skill collider, in metres.
    float Radius = 0.5f;
    float Height = 2.0f;
    /// Seconds after dealing or taking a hit.
    float InCombatDuration = 0.0f;
    WeakAssetReference PickupDrop;
    Ref<MovementConfig> Movement;
    std::vector<Ref<SkillConfig>> PermanentSkills;
    std::vector<Ref<BuffConfig>> PermanentBuffs;
    Ref<AttachmentPointConfig> AttachmentPoints;
    int Version = 0;

    AssetEnum<ActorConfig>::Value EnumValue() const;
    AssetFilter GetFilter() const override;

    /// Both give the empty reference when there is no model.
    WeakAssetReference GetPrefab(int variationIndex) const override;
    WeakAssetReference GetRandomPrefab() const;

    Ref<SkillConfig> FindSkillConfig(SkillTag tag) const;

    ELevelLayer NavigationLayer() const;
    /// Metres per second; 0 without a `Movement`.
    float WalkSpeed() const;
    float RunSpeed() const;

    /// Loads what the skills and buffs will need. A failure is logged.
    void Preload();

protected:
    virtual void OnPreload() {}

private:
    /// Overrides the settings that make no sense for a trap, a projectile or a pickup.
    void Validate();

    mutable std::optional<AssetEnum<ActorConfig>::Value> _EnumValue;
};

} // namespace Vantreel
