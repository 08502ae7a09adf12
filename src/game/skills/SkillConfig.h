#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/SkillNumber.h"
#include "framework/util/AnimationsProperty.h"
#include "game/operations/ActorFilter.h"
#include "game/operations/OperationConfig.h"
#include "game/skills/DeathSkillConfig.h"

namespace Vantreel {

class BuffCategoryConfig;
class BuffedValueConfig;
class FindTargetsConfig;
class SkillAudioConfig;
class SkillMovementConfig;

/// The design of one ability: when it may start, its timeline, what its ticks do and how it looks. Times are seconds.
class SkillConfig final : public DataAsset {
    REFLECTED(SkillConfig, DataAsset);

public:
    static constexpr int LatestVersion = 23669;
    static constexpr ESkillInterruptFlags DefaultInterruptOff =
        ESkillInterruptFlags::Death | ESkillInterruptFlags::Coma;
    static constexpr ESkillInterruptFlags DefaultInterruptOn =
        DefaultInterruptOff | ESkillInterruptFlags::Stun | ESkillInterruptFlags::Push | ESkillInterruptFlags::HeavyHit;

    bool Enabled = true;
    int Version = LatestVersion;
    SkillTag Tag = SkillTag::None;

    /// The first target of `FindTarget` replaces the caller's aim.
    bool OverrideTargeting = false;
    Ref<FindTargetsConfig> FindTarget;
    ESkillUpdateAim UpdateAim = ESkillUpdateAim::AtActivation;

    /// The player pays it, whoever owns the skill.
    float StaminaCost = 0.0f;
    /// Metres; 0 is any distance.
    float Range = 0.0f;
    bool TurnToTarget = false;
    ESkillRequirements IgnoreSkillRequirements = ESkillRequirements::None;
    /// Runs beside whatever the owner is doing, and never becomes its active skill.
    bool Instant = false;
    /// Starts whatever the owner is doing, and becomes its active skill.
    bool InstantActivation = false;
    ActorFilter OriginatorFilter = DefaultFilters::EverythingPasses();
    /// Replaced by `OverrideTargeting`; only stored assets still have it.
    ActorFilter TargetFilter = DefaultFilters::EverythingPasses();
    ESkillInterruptFlags CastInterrupts = DefaultInterruptOn;
    ESkillInterruptFlags ChannelInterrupts = DefaultInterruptOn;

    /// 0 skips the cast.
    SkillNumber CastDuration;
    /// 0 takes the animation's time to its "Release" event, or else its length.
    SkillNumber ChannelDuration;

    bool TurnInstantly = false;
    bool Move = false;
    Ref<SkillMovementConfig> Movement;
    /// Needs an aim that is updated, and has no effect with `Move`.
    bool TurnWhileExecuting = false;

    SkillNumber Ticks{1.0f};
    /// The animation's "FirstTick" event replaces it, and it is shortened when the ticks would not fit.
    float FirstTickDelay = 0.0f;
    /// From the first tick to the last; 0 is the rest of the channel.
    SkillNumber TicksTotalDuration;
    /// The target is the aimed-at actor.
    Ref<OperationList> OnTick;

    /// Channels, not ticks, until the skill must recharge; at least one.
    SkillNumber ChannelCharges;
    ERechargeType RechargeType = ERechargeType::CompletelyWhenEmpty;
    SkillNumber RechargeDuration;

    /// From the first tick on, keeps `Category` and `ValueBuffs` active.
    bool ChannelBuff = false;
    bool StartAtChannelStart = false;
    Ref<BuffCategoryConfig> Category;
    std::vector<Ref<BuffedValueConfig>> ValueBuffs;

    /// "Cast" when empty.
    AnimationsProperty CastAnimation;
    bool ScaleCastAnimation = true;
    /// "Channel" when empty.
    AnimationsProperty ChannelAnimation;
    bool ScaleChannelAnimation = true;
    /// "Reload" or "Recharge" when empty.
    AnimationsProperty RechargeAnimation;
    bool ScaleRechargeAnimation = true;
    // Stored assets have these two, which have no effect in play.
    bool VerifyAnimationScaling = true;
    bool TEMP_DontScaleAnimationWithoutReleaseEvent = true;

    WeakAssetReference IdleVFX;
    /// While casting or channelling.
    WeakAssetReference ActiveVFX;
    WeakAssetReference CastVFX;
    WeakAssetReference ChannelVFX;
    WeakAssetReference RechargeVFX;
    WeakAssetReference FirstTickVFX;
    WeakAssetReference TickVFX;

    Ref<DeathSkillConfig> DeathConfig;
    Ref<SkillAudioConfig> AudioConfig;

    bool HasDeathTag() const { return Tag >= SkillTag::DeathByPhysical && Tag <= SkillTag::DeathByHeadshot; }
    void Preload() const;
    /// `OnTick` and the movement's lists, missing ones included.
    OperationConfig::List GetChildOperations() const;
    OperationConfig::List GetAllOperations() const;
    std::string ToString() const override { return EnumName(Tag); }
};

} // namespace Vantreel
