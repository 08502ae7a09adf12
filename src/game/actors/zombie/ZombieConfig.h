#pragma once

#include "game/actors/AgentConfig.h"
#include "metagame/items/ProConData.h"

namespace Vantreel {

/// When a zombie leaves its lane for the hero, and when it gives up. Distances are metres.
class ZombieAggroConfig final : public DataAsset {
    REFLECTED(ZombieAggroConfig, DataAsset);

public:
    float AggroRange = 0.0f;
    /// Added to the range while the zombie has aggro.
    float AggroLeaveOffset = 0.0f;
    /// How far from its lane the zombie follows the hero.
    float MaxLaneDistance = 8.0f;
    /// 0 chases without a path search.
    float MaxPlayerChasePathLength = 6.0f;
    /// From 0 to 1.
    float AttackProbability = 1.0f;
    /// For this many seconds after the hero has attacked it, the zombie keeps aggro at any distance and goes first.
    float CombatDuration = 5.0f;
    /// The zombie needs one of the hero's aggro tokens.
    bool ConsiderAggroCount = true;
    /// The straight way to the hero must be free.
    bool OnlyDirectReachable = false;
    /// Needed to take aggro, not to keep it.
    bool LineOfSight = false;
};

/// One type of zombie: how it fights, what it weighs in a horde, and how the menus present it.
class ZombieConfig final : public AgentConfig {
    REFLECTED(ZombieConfig, AgentConfig);

public:
    WeakAssetReference Icon;
    Ref<LocalizeTextAsset> NameAsset;
    Ref<LocalizeTextAsset> DescriptionAsset;
    /// For the horde dialog.
    Ref<LocalizeTextAsset> ShortDescription;
    /// The model of the menus' previews.
    WeakAssetReference R2TModel;
    WeakAssetReference IslandTapSound;
    WeakAssetReference IslandDeathSound;
    float IslandScale = 1.0f;

    bool IsElite = false;
    /// What one of them takes of a horde's strength.
    int Power = 10;
    /// The horde generator takes the highest first.
    int Priority = 0;
    /// Dealt on reaching the camp.
    int CampDamage = 1;
    std::vector<ProConData> ProsAndCons;

    /// A shield takes the buffed value `ShieldDamageResistance` off hits from the front.
    bool HasShield = false;
    /// The cosine of the angle to the attacker above which the shield blocks.
    float ShieldArc = 0.0f;
    /// A blocked heavy hit then does not stagger either.
    bool ShieldNoHitAnimations = false;
    bool ShieldIgnoreHeavyHit = false;
    WeakAssetReference HitShieldVFX;

    bool NotifyOnSpawn = false;
    /// Its entry in the player's list of discovered types.
    std::string ConfigId;

    /// The game mode's, if that has one.
    Ref<ZombieAggroConfig> AggroConfig() const;
    bool IsDiscovered() const;
    void DiscoverType(bool save) const;

private:
    void OnPreload() override;

    bool _IgnoreZombieDiscovery = false;
    Ref<ZombieAggroConfig> _AggroConfig;
};

} // namespace Vantreel
