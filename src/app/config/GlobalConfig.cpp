/*
 * Registers the shared fight tuning as a reflected asset, hands out its one global instance, and
 * offers two passes over the effects and death skills that it refers to. PreloadVFX requests them
 * ahead of use, while Verify loads some of them so that mistakes in the data are reported. The two
 * passes do not depend on each other, change nothing in the config, and skip empty death entries.
 */
#include "app/config/GlobalConfig.h"

#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "game/skills/SkillConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

// The chain follows the header's member order, which makes it easy to compare the two when a
// member is added.
REFLECT(GlobalConfig, type) {
    type.FIELD(TurnRangeThresholdCosAngle).FIELD(PushAnimationProgress).FIELD(MaxRepathsPerFrame);
    type.FIELD(HordeSpawner_RegularToSpiceGroupAmountDefault);
    type.FIELD(HordeSpawner_EliteGroup_AmountDefault_PenultimateWave);
    type.FIELD(HordeSpawner_EliteGroup_AmountDefault_UltimateWave).FIELD(HordeSpawner_ZombieTypeMax);
    type.FIELD(DefaultStunVFX).FIELD(FreezeStunVFX).FIELD(GridCellMaterial).FIELD(ShadowDistanceFactorBuildMode);
    type.FIELD(OrinKadeMenuCharacter).FIELD(ShopKeeperCharacter).FIELD(MechanicCharacter).FIELD(SpendGemsEffect);
    type.FIELD(SpendCoinsEffect).FIELD(SpendMetalEffect).FIELD(GemsPacksEffects).FIELD(NonLanePenalty);
    type.FIELD(InitialLanesBonus).FIELD(ZombieLaneEffectPrefab).FIELD(ZombieLaneEffectDistance);
    type.FIELD(ZombieLaneEffectSpeed).FIELD(ZombieAttackChanceRetestTime).FIELD(AggroCooldownResetLaneDistance);
    type.FIELD(AggroCooldown).FIELD(CheckPlayerLaneDistance).FIELD(TargetSelectionEffect).FIELD(TapEffectPrefab);
    type.FIELD(ZombieKillEffect).FIELD(InputCommandTimeOut).FIELD(InputTapDetectionOffset);
    type.FIELD(InputTapDetectionRadius).FIELD(InputSwipeDetectionRadius).FIELD(InvincibleTime);
    type.FIELD(StopReviveCutsceneTime).FIELD(ReviveZoomInFactor).FIELD(DodgeMinimumInputDistance);
    type.FIELD(PickupAcceleration).FIELD(PickupSpeed).FIELD(PickupForce).FIELD(PickupOffset);
    type.FIELD(BoostDragAndPlacePreviewVFX).FIELD(CompanionDuration).FIELD(CompanionDragAndPlacePreviewVFX);
    type.FIELD(ThrowCompanionSkill).FIELD(DefaultCompanionPrefix).FIELD(RagdollMultiplier).FIELD(RagdollMaximumForce);
    type.FIELD(DefaultDeathConfigs).FIELD(ResultScreenDelay).FIELD(ConsumableVisualThrowCurve).FIELD(ThrowCurveValid);
    type.FIELD(ThrowCurveInvalid).FIELD(DragAndPlaceTimeFactor).FIELD(DragAndPlaceTitleEffect);
    type.FIELD(DragAndPlaceInvalidVFX).FIELD(FingerOffsetCentimeters).FIELD(CollectResourceBurstRad);
    type.FIELD(CollectResourceFlyTime).FIELD(CollectResourceMultiplier).FIELD(RatingPromtCount).FIELD(MaxPauseTime);
}

// A default-created config holds the header's initialisers, for example 4 for MaxRepathsPerFrame,
// with its effect references unset and DefaultDeathConfigs empty.
GLOBAL(GlobalConfig, "Assets/GameDesign/Global_Config.asset", GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalConfig> GlobalConfig::Instance() {
    return Globals<GlobalConfig>::Instance();
}

void GlobalConfig::PreloadVFX() const {
    // The list holds pointers to members, so the references themselves are not copied. An effect
    // added to the header is not preloaded until it is listed here as well.
    for (const WeakAssetReference* const effect :
         {&BoostDragAndPlacePreviewVFX, &CompanionDragAndPlacePreviewVFX, &DefaultStunVFX, &DragAndPlaceInvalidVFX,
          &DragAndPlaceTitleEffect, &FreezeStunVFX, &TargetSelectionEffect, &TapEffectPrefab,
          &ZombieLaneEffectPrefab}) {
        SkillEffectUtil::Preload(*effect);
    }
    for (const Ref<SkillConfig>& death : DefaultDeathConfigs) {
        // A slot in the vector can be empty, and Preload needs an object to run on.
        if (death) {
            death->Preload();
        }
    }
    // This one is requested directly as a SceneObject instead of through SkillEffectUtil, so the
    // check for an unset reference is made here. The result is dropped because only the request
    // matters.
    if (!ZombieKillEffect.IsNullOrEmpty()) {
        ContentManager::LoadAsync<SceneObject>(ZombieKillEffect);
    }
}

void GlobalConfig::Verify() const {
    for (const Ref<SkillConfig>& death : DefaultDeathConfigs) {
        // The null test must come first, as HasDeathTag is called on the entry. An empty slot is
        // passed over without a message, and the loop goes on after an error so that one run names
        // each offending skill.
        if (death && !death->HasDeathTag()) {
            Dbg::Error(this, "GlobalConfig: Death config '{0}' does not use a 'Death Tag'.", death->Name());
        }
    }
    // Loading reports the effects that are broken.
    for (const WeakAssetReference* const effect : {&DragAndPlaceTitleEffect, &DragAndPlaceInvalidVFX,
                                                   &CompanionDragAndPlacePreviewVFX, &BoostDragAndPlacePreviewVFX}) {
        // The loaded object is discarded. Only these four placing effects are covered, not the
        // other effects that PreloadVFX requests.
        effect->Load<SceneObject>();
    }
}

} // namespace Vantreel
