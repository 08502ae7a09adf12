#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/SkillNumber.h"
#include "framework/util/AnimationsProperty.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

class BuffConfig;

/// The numbers of a grab, in metres and seconds.
struct GrabConfigBalance {
    REFLECTED_VALUE(GrabConfigBalance);

    /// An attempt starts this near to the hero.
    float TriggerRange = 10.0f;
    float CastDuration = 0.7f;
    float ChargeSpeed = 5.0f;
    float ChargeDistance = 15.0f;
    /// The charge ends this far past the hero.
    float ChargeOvershoot = 4.0f;
    /// The charge turns into a hold this near to the hero.
    float GrabTriggerRange = 1.3f;
    /// The least time between two taps that count.
    float ResistCooldown = 0.125f;
    /// The taps that free the hero, drawn at every grab.
    SkillNumber ResistCount{6.0f, 10.0f};
    /// The zombie's pause after every attempt.
    float Cooldown = 3.0f;
    /// After a hold, no zombie starts an attempt on the hero for this long.
    float PlayerCooldown = 5.0f;
};

/// How the zombie looks and sounds during an attempt. Effects get the hero as their target.
struct GrabConfigVisuals {
    REFLECTED_VALUE(GrabConfigVisuals);

    /// Stored assets have it, but no hint to tap is shown.
    float TapTextInterval = 2.0f;
    WeakAssetReference CastVFX;
    WeakAssetReference ChargeVFX;
    WeakAssetReference ResistVFX;
    WeakAssetReference ShoveOffVFX;
    AnimationsProperty CastAnimation;
    AnimationsProperty ChargeLoopAnimation;
    /// Only waited for: the animator must go there by itself after the shove-off.
    AnimationsProperty StandUpAnimation;
    WeakAssetReference CastAudioCue;
    WeakAssetReference ChargeAudioCue;
    WeakAssetReference ShoveOffAudioCue;
};

/// The animations of a hold, which each hero brings along for both itself and the zombie.
struct GrabConfigHeroVisuals {
    REFLECTED_VALUE(GrabConfigHeroVisuals);

    /// The length of its first clip paces the blend into the hold.
    AnimationsProperty HunterGrabStartAnimation;
    AnimationsProperty HunterResistAnimation;
    AnimationsProperty HunterShoveOffAnimation;
    AnimationsProperty HeroGrabStartAnimation;
    AnimationsProperty HeroGrabResistAnimation;
    AnimationsProperty HeroGrabShoveOffAnimation;
};

/// Composes a `GrabBehaviour`.
class GrabConfig final : public BehaviourConfig {
    REFLECTED(GrabConfig, BehaviourConfig);

public:
    GrabConfigBalance Balance;
    /// Lies on the hero during the hold, which lasts no longer than its duration.
    Ref<BuffConfig> GrabBuff;
    GrabConfigVisuals Visuals;

    void Preload() const;
};

} // namespace Vantreel
