#pragma once

#include "engine/math/LayerMask.h"
#include "framework/types/Range.h"
#include "framework/util/AnimationsProperty.h"
#include "game/actors/ConfigWithPrefabs.h"

namespace Vantreel {

class SkillConfig;

/// How an item that the hero uses up in a fight is triggered, where it may land, and what it does.
class ConsumableConfig final : public ConfigWithSinglePrefab {
    REFLECTED(ConsumableConfig, ConfigWithSinglePrefab);

public:
    /// A tap uses it on the hero; a throw is dragged onto the ground.
    ENUM(EInputType, SimpleTap, Throw);
    ENUM(ECondition, None, PlayerIsHurt, PlayerNotInsideCollider, PlayerIsNotExecutingSkillOrCanInterrupt);

    EInputType InputType = EInputType::SimpleTap;
    ECondition Condition = ECondition::None;
    /// For `PlayerNotInsideCollider`.
    LayerMask ColliderLayer;

    /// Marks a valid landing place or, for a firearm, the hero.
    WeakAssetReference ValidVFX;
    bool AttachValidVFXToPlayer = false;
    bool DontShowCurve = false;
    WeakAssetReference PlacingVFX;
    /// Metres from the hero to the target.
    Range ClampPlayerDistance{1.0f, 15.0f};
    /// The hero's, when placing starts and while it lasts. Unless both are given, the usual throw is played.
    AnimationsProperty ThrowInitAnim;
    AnimationsProperty ThrowLoopAnim;

    // Where the target may lie.
    bool AllowBlockedCells = false;
    bool AllowBlockPlayerCells = false;
    bool AllowGoalCells = true;
    bool DontSnapToCell = true;

    /// It is added to the hero, and must have no tag.
    Ref<SkillConfig> Skill;

    void PreloadVFX() const;
};

/// Leads from a consumable's model to its configuration.
class ConsumablePrefab final : public SceneBehaviour {
    REFLECTED(ConsumablePrefab, SceneBehaviour);

public:
    Ref<ConsumableConfig> Config;
};

} // namespace Vantreel
