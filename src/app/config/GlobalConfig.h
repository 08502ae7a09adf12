#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class SkillConfig;

/// The tuning of the fight, and the effects that all levels share.
class GlobalConfig final : public DataAsset {
    REFLECTED(GlobalConfig, DataAsset);

public:
    /// A skill that turns to its target counts as turned when the actor's facing reaches this cosine.
    float TurnRangeThresholdCosAngle = 1;
    /// The share of its distance that a pushed zombie has covered, over the share of the push's time.
    AnimationCurve PushAnimationProgress = AnimationCurve::Linear(0, 0, 1, 1);
    /// Re-pathing requests served per frame (for example when a barricade falls).
    int MaxRepathsPerFrame = 4;

    // The defaults of a mission's horde settings.
    float HordeSpawner_RegularToSpiceGroupAmountDefault = 0.5f;
    float HordeSpawner_EliteGroup_AmountDefault_PenultimateWave = 0.3f;
    float HordeSpawner_EliteGroup_AmountDefault_UltimateWave = 0.5f;
    int HordeSpawner_ZombieTypeMax = 5;

    /// Looping effect on a stunned actor.
    WeakAssetReference DefaultStunVFX;
    /// Looping effect on a stun-frozen actor.
    WeakAssetReference FreezeStunVFX;
    /// Material of the grid cell visualisation in the level.
    WeakAssetReference GridCellMaterial;
    /// Shadow distance while placing traps (the quality settings decide it in the fight).
    float ShadowDistanceFactorBuildMode = 1;
    /// The mentor figure of the leave-island screen.
    WeakAssetReference OrinKadeMenuCharacter;
    WeakAssetReference ShopKeeperCharacter;
    /// The builder figure shown at a trap being upgraded.
    WeakAssetReference MechanicCharacter;
    WeakAssetReference SpendGemsEffect;
    WeakAssetReference SpendCoinsEffect;
    WeakAssetReference SpendMetalEffect;
    /// By gem pack of the shop.
    std::vector<WeakAssetReference> GemsPacksEffects;

    /// Path cost added to grid cells off a zombie's initial lane when zombie paths are computed.
    float NonLanePenalty = 0.5f;
    /// Path bonus of cells on an initial zombie lane.
    float InitialLanesBonus = 0.475f;
    /// The moving lane marker of zombie lanes in the level and of horde paths on the island map.
    WeakAssetReference ZombieLaneEffectPrefab;
    /// Spacing of the lane markers.
    float ZombieLaneEffectDistance = 0;
    /// Speed of the lane markers along the lane.
    float ZombieLaneEffectSpeed = 0;
    /// Seconds after a failed attack chance test before a zombie tests again.
    float ZombieAttackChanceRetestTime = 4;
    float AggroCooldownResetLaneDistance = 2;
    /// Seconds a zombie that strayed too far from its lane ignores the player while it returns.
    float AggroCooldown = 10;
    /// Zombies do not follow a player who is too far from their lane.
    bool CheckPlayerLaneDistance = true;

    /// Looping marker on the hero's auto-attack target.
    WeakAssetReference TargetSelectionEffect;
    /// The effect at a movement tap.
    WeakAssetReference TapEffectPrefab;
    /// The zoom and slow-motion effect of a zombie kill.
    WeakAssetReference ZombieKillEffect;
    float InputCommandTimeOut = 1;
    float InputTapDetectionOffset = 2;
    float InputTapDetectionRadius = 1;
    float InputSwipeDetectionRadius = 1;
    /// Seconds the hero is invincible after a revive.
    float InvincibleTime = 3;
    /// Seconds the cut-scene mode stays on after a revive.
    float StopReviveCutsceneTime = 0.8f;
    /// Camera zoom when the hero falls (1 no zoom, 0 onto the hero).
    float ReviveZoomInFactor = 0.66f;
    /// Minimum distance between a double tap and the hero to trigger the dodge skill.
    float DodgeMinimumInputDistance = 2;
    float PickupAcceleration = 7;
    float PickupSpeed = 10;
    float PickupForce = -1;
    Vector2 PickupOffset{4, 1};

    WeakAssetReference BoostDragAndPlacePreviewVFX;
    /// Seconds a companion stays before it leaves.
    float CompanionDuration = 10;
    /// The marker where a dragged companion will land.
    WeakAssetReference CompanionDragAndPlacePreviewVFX;
    /// Throws the flare that calls a companion.
    Ref<SkillConfig> ThrowCompanionSkill;
    /// A default companion's id is this, followed by the GUID of its hero item.
    std::string DefaultCompanionPrefix = "defaulthero-";

    /// Damage times this is the force that throws a ragdoll or a cut limb.
    float RagdollMultiplier = 10;
    /// Upper limit of that force.
    float RagdollMaximumForce = 5000;
    /// For every actor that has none of its own.
    std::vector<Ref<SkillConfig>> DefaultDeathConfigs;
    /// Seconds before the result screen is shown.
    float ResultScreenDelay = 2;

    /// The throw curve shown while dragging a consumable.
    WeakAssetReference ConsumableVisualThrowCurve;
    Color ThrowCurveValid{0, 1, 0, 1};
    Color ThrowCurveInvalid{1, 0, 0, 1};
    /// Time scale while a companion, a boost or a consumable is being placed.
    float DragAndPlaceTimeFactor = 0.2f;
    /// Looping effect while the place mode is on.
    WeakAssetReference DragAndPlaceTitleEffect;
    /// The effect that follows the finger while a companion or consumable would land on an invalid place.
    WeakAssetReference DragAndPlaceInvalidVFX;
    /// Offset of the placing position from the finger, in centimetres.
    float FingerOffsetCentimeters = 0.5f;

    /// Radius around the spawn centre from which collected resources fly.
    float CollectResourceBurstRad = 80;
    /// Flight time of collected resources.
    float CollectResourceFlyTime = 1;
    /// Share (0 to 1) of the amount spawned as flying elements.
    float CollectResourceMultiplier = 0.5f;
    /// The numbers of three-star wins at which the player may be asked for a rating.
    std::vector<int> RatingPromtCount;
    /// Longest pause, in seconds, that still counts as the same telemetry session.
    int MaxPauseTime = 30;

    static Ref<GlobalConfig> Instance();

    void PreloadVFX() const;

    /// Logs what a designer got wrong.
    void Verify() const;
};

} // namespace Vantreel
