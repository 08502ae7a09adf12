#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/SkillNumber.h"
#include "game/actors/BuffTypes.h"
#include "game/operations/ActorFilter.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

class BuffAudioConfig;
class BuffCategoryConfig;
class LocalizeTextAsset;

/// Raises one of the target's buffable values for one frame. Buffs and skills send it again in every frame.
class BuffedValueConfig final : public OperationConfig {
    REFLECTED(BuffedValueConfig, OperationConfig);

public:
    EBuffableValue Type = EBuffableValue::None;
    SkillNumber Value;

    JobBucket GetBucket() const override { return JobBucket::Status; }

private:
    void Apply(const OperationContext& context) override;
};

/// Describes a buff, and as an operation puts it on the target.
class BuffConfig final : public OperationConfig {
    REFLECTED(BuffConfig, OperationConfig);

public:
    // What the horde screens show of a mutation.
    EDamageTypeFilter Weaknesses{};
    bool IsShownOnUI = false;
    WeakAssetReference Icon;
    Ref<LocalizeTextAsset> NameAsset;
    Ref<LocalizeTextAsset> DescriptionAsset;

    bool InfiniteDuration = false;
    /// Seconds, like every time below.
    SkillNumber Duration;
    Range InitialDelay;
    /// Buffs of one category count as the same buff.
    Ref<BuffCategoryConfig> Category;
    ECancelBuff CancelBuff{};
    ECancelBuff SuppressBuff{};
    float SuppressDuration = 0.0f;
    EBuffAddBehavior AddBahavior = EBuffAddBehavior::AddOrRefresh;
    /// 0 is no limit.
    int MaxStacks = 0;
    std::vector<Ref<BuffedValueConfig>> ValueBuffs;

    EBuffOperationTrigger SingleTrigger = EBuffOperationTrigger::Activate;
    /// Sent only once in the buff's life.
    Ref<OperationList> SingleOperations;

    EBuffOperationTrigger Trigger = EBuffOperationTrigger::Tick;
    /// In one duration; the last falls on its end.
    SkillNumber Ticks;
    /// Between ticks, the first of which falls on the activation.
    float TickDuration = 0.0f;
    /// 0 is no limit.
    int MaxTriggerCount = 0;
    float TriggerCooldown = 0.0f;
    /// Which damaged or killed actors cause a trigger.
    ActorFilter Filter = DefaultFilters::EverythingPasses();
    /// Any of the damage types must match, and all of the special flags.
    EDamageTypeFilter DamageTypeFilter = EDamageTypeFilter::Physical | EDamageTypeFilter::Fire |
                                         EDamageTypeFilter::Ice | EDamageTypeFilter::Electricity |
                                         EDamageTypeFilter::Acid | EDamageTypeFilter::Explosion;
    Ref<OperationList> Operations;

    /// Plays for as long as the buff is active.
    WeakAssetReference Effect;
    Ref<BuffAudioConfig> AudioConfig;

    void GetChildOperations(List& result) const override;

private:
    void Apply(const OperationContext& context) override;
    void OnPreload() override;
};

} // namespace Vantreel
